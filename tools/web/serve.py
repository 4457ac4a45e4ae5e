#!/usr/bin/env python3
"""Serves the web build's site folder, each file compressed when the browser accepts gzip.

    tools/web/serve.py [--host ADDRESS] [--port N] [SITE]   (default 127.0.0.1:8080, build-web/site)

Only the files of the folder are served, by their names; nothing is listed. --host 0.0.0.0 makes
the game reachable from a phone on the same network.
"""
import argparse
import http.server
import socket
import sys
from pathlib import Path

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
         ".wasm": "application/wasm", ".data": "application/octet-stream"}


class Handler(http.server.BaseHTTPRequestHandler):
    site: Path

    def do_GET(self):
        self.send(body=True)

    def do_HEAD(self):
        self.send(body=False)

    def send(self, body):
        name = self.path.split("?", 1)[0].lstrip("/") or "index.html"
        # One plain name of the folder: no way up or into another folder.
        if "/" in name or "\\" in name or name.startswith(".") or name.endswith(".gz"):
            return self.send_error(404)
        path = self.site / name
        if not path.is_file():
            return self.send_error(404)
        packed = path.with_name(name + ".gz")
        compressed = packed.is_file() and "gzip" in self.headers.get("Accept-Encoding", "")
        data = (packed if compressed else path).read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        self.send_header("Content-Length", str(len(data)))
        if compressed:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        # A new build must reach the player at the next load.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if body:
            self.wfile.write(data)

    def log_message(self, format, *args):
        pass


def lan_address():
    """This machine's address on its network, as a phone beside it would reach it."""
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        try:
            probe.connect(("192.0.2.1", 9))  # no packet is sent: it only picks the interface
            return probe.getsockname()[0]
        except OSError:
            return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--host", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("site", nargs="?", default=str(Path(__file__).resolve().parents[2] /
                                                       "build-web" / "site"))
    options = parser.parse_args()
    site = Path(options.site)
    if not (site / "index.html").is_file():
        sys.exit(f"serve.py: no web build in {site}: run ./web.sh first")
    Handler.site = site
    try:
        server = http.server.ThreadingHTTPServer((options.host, options.port), Handler)
    except OSError as error:
        sys.exit(f"serve.py: cannot listen on {options.host}:{options.port}: {error}")
    port = server.server_address[1]
    shown = options.host
    if options.host in ("0.0.0.0", ""):
        shown = lan_address() or "this machine's address"
    print(f"The game is at http://{shown}:{port}/  (Ctrl+C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
