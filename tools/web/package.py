#!/usr/bin/env python3
"""Makes the web build's site folder from the desktop build's data and assets.

    tools/web/package.py NATIVE_BUILD WEB_BUILD

What the page downloads (WEB_BUILD/site): the game (diner.js, diner.wasm), the data package
(diner.data and its loader diner-data.js: the data sheets, the pictures, the sounds as Ogg
Vorbis, the fonts cut down to the characters the game can show) and the page. Each file also
has a gzip twin (NAME.gz) that tools/web/serve.py hands to browsers that accept it.
"""
import concurrent.futures
import gzip
import os
import shutil
import subprocess
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
FONT_FOLDER = Path("/usr/share/fonts/opentype/noto")
# Faces the game asks for (src/platform/sdl/FontLibrary.cpp), by their index in Noto's
# collections.
FACES = [("NotoSansCJKJP", 0), ("NotoSansCJKSC", 2)]
WEIGHTS = ["Regular", "Bold"]
FILE_PACKAGER = Path("/usr/share/emscripten/tools/file_packager.py")


def fail(message):
    sys.exit(f"package.py: {message}")


def newer(target: Path, *sources: Path) -> bool:
    """True when target is missing or older than any source."""
    if not target.exists():
        return True
    stamp = target.stat().st_mtime
    return any(s.stat().st_mtime > stamp for s in sources)


def encode_sound(wav: Path, ogg: Path):
    """A WAV as Ogg Vorbis: the same decoder (stb_vorbis) on every browser, a tenth of the size
    (quality 2, about 96 kbit/s, is plenty for a phone's speaker)."""
    subprocess.run(["oggenc", "--quiet", "-q", "2", "-o", str(ogg), str(wav)], check=True)


def characters() -> str:
    """Every character the data sheets and the code can put on the screen, and printable ASCII
    (numbers and names come from the player's progress)."""
    chars = {chr(c) for c in range(0x20, 0x7F)}
    # The full-width forms of ASCII, which the texts use for numbers and marks.
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}
    for folder, patterns in ((REPO / "data", ["*"]), (REPO / "src", ["*.cpp", "*.h"])):
        for pattern in patterns:
            for path in folder.rglob(pattern):
                if path.is_file():
                    chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))


def subset_fonts(stage_fonts: Path, work: Path):
    stage_fonts.mkdir(parents=True, exist_ok=True)
    text = work / "characters.txt"
    # Written only when the characters change: the fonts are cut again when it is newer.
    chars = characters()
    if not text.exists() or text.read_text(encoding="utf-8") != chars:
        text.write_text(chars, encoding="utf-8")
    for weight in WEIGHTS:
        collection = FONT_FOLDER / f"NotoSansCJK-{weight}.ttc"
        if not collection.exists():
            fail(f"{collection} is missing (Debian package fonts-noto-cjk)")
        for name, index in FACES:
            out = stage_fonts / f"{name}-{weight}.otf"
            if out.exists() and out.stat().st_size > 0 and not newer(out, text, collection):
                continue
            subprocess.run(["pyftsubset", str(collection), f"--font-number={index}",
                            f"--text-file={text}", f"--output-file={out}", "--no-hinting",
                            "--name-IDs=*"],
                           check=True)


def copy_tree(source: Path, target: Path):
    if target.exists():
        shutil.rmtree(target)
    shutil.copytree(source, target)


def mirror(source: Path, target: Path, make, pattern, suffix=None):
    """Makes target a copy of the files of source that match pattern, each going through
    make(source_file, target_file) (with the suffix given, if any) when it changed since the last
    build; files no longer in source go."""
    files = [p for p in source.rglob(pattern) if p.is_file()]
    if not files:
        fail(f"nothing in {source}: build the desktop version first")
    wanted, work = set(), []
    for path in files:
        out = target / path.relative_to(source)
        if suffix:
            out = out.with_suffix(suffix)
        wanted.add(out)
        if newer(out, path):
            out.parent.mkdir(parents=True, exist_ok=True)
            work.append((path, out))
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda job: make(*job), work))
    if target.exists():
        for path in target.rglob("*"):
            if path.is_file() and path not in wanted:
                path.unlink()


# pngquant's answer when the fewer colours would look too different: the picture stays as it is.
PNGQUANT_QUALITY_TOO_LOW = 99


def optimise_picture(source: Path, out: Path):
    """Pictures packed tighter: each deflated as tightly as zopflipng can, without a pixel
    changed. The drawn advertisements (ADS/), flat pictures that an advertising network would
    send compressed with loss anyway, first go to at most 256 colours (pngquant), unless that
    would cost them more than a fifth of their quality; they are half as big then."""
    picture = source
    if source.parent.name == "ADS":
        quantised = out.with_name(out.stem + ".quantised.png")
        done = subprocess.run(["pngquant", "--force", "--speed", "1", "--quality", "80-100",
                               "--output", str(quantised), str(source)])
        if done.returncode == 0:
            picture = quantised
        elif done.returncode != PNGQUANT_QUALITY_TOO_LOW:
            fail(f"pngquant failed on {source}")
    subprocess.run(["zopflipng", "-y", str(picture), str(out)], check=True,
                   stdout=subprocess.DEVNULL)
    if picture != source:
        picture.unlink()


def precompress(site: Path):
    for path in site.iterdir():
        if path.suffix == ".gz" or not path.is_file():
            continue
        packed = path.with_name(path.name + ".gz")
        if newer(packed, path):
            with open(path, "rb") as src, open(packed, "wb") as out, \
                    gzip.GzipFile(fileobj=out, mode="wb", compresslevel=9, mtime=0) as dst:
                shutil.copyfileobj(src, dst)


def main():
    if len(sys.argv) != 3:
        fail("usage: package.py NATIVE_BUILD WEB_BUILD")
    native, web = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    stage, site = web / "stage", web / "site"
    site.mkdir(parents=True, exist_ok=True)
    mirror(native / "assets" / "audio", stage / "assets" / "audio", encode_sound, "*.wav", ".ogg")
    subset_fonts(stage / "assets" / "fonts", web)
    # Only the pictures: the generator's list of them is not read by the game.
    mirror(native / "assets" / "textures", stage / "assets" / "textures", optimise_picture, "*.png")
    copy_tree(REPO / "data", stage / "data")
    env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
    # The packager's one remark (build the game with FORCE_FILESYSTEM) is heeded in
    # cmake/WebLink.cmake; only its errors are shown.
    packed = subprocess.run([sys.executable, str(FILE_PACKAGER), str(site / "diner.data"),
                             "--preload", f"{stage}@/", f"--js-output={site / 'diner-data.js'}",
                             "--no-node"], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    if packed.returncode != 0:
        fail(f"the data package could not be made:\n{packed.stderr}")
    for name in ("diner.js", "diner.wasm"):
        if not (web / name).exists():
            fail(f"{web / name} is missing: the game was not built for the web")
        shutil.copy2(web / name, site / name)
    for page in (REPO / "web").iterdir():
        shutil.copy2(page, site / page.name)
    precompress(site)


if __name__ == "__main__":
    main()
