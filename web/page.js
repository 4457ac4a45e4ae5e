// The page around the game (diner.js): the loading bar, the saves kept in IndexedDB, the
// back gesture, the sound's first tap and the frame figures the browser test reads.
"use strict";

const loading = document.getElementById("loading");
const statusLine = document.getElementById("status");
const fill = document.getElementById("fill");

// What the browser test and the measurements read (tests/web, tools/web/measure.cjs).
window.diner = { frames: 0, steps: [], firstFrameAt: null, log: [] };

// Keeps the data folder (/save) in IndexedDB. Every save of the game ends by asking for a copy
// (src/app/WebWindowLoop.cpp); a copy asked for while one runs follows it.
const saves = {
  busy: false,
  again: false,
  lastError: "",
  sync() {
    if (this.busy) {
      this.again = true;
      return;
    }
    this.busy = true;
    Module.FS.syncfs(false, (error) => {
      this.busy = false;
      if (error) this.lastError = String((error && error.message) || error);
      Module._diner_saves_synced(error ? 0 : 1);
      if (this.again) {
        this.again = false;
        this.sync();
      }
    });
  },
};

function showStatus(text) {
  const progress = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
  if (progress) {
    fill.style.width = `${(100 * Number(progress[1])) / Number(progress[2])}%`;
    statusLine.textContent = "読み込み中…";
  } else if (text) {
    statusLine.textContent = text;
  }
}

function logLine(text) {
  window.diner.log.push(text);
  if (window.diner.firstFrameAt === null && text.includes("the window shows its first frame")) {
    window.diner.firstFrameAt = performance.now();
    loading.remove();
  }
}

// The address may choose the language: index.html?language=CHN (or JPN).
function gameArguments() {
  const args = ["--data-dir", "/save"];
  const language = new URLSearchParams(location.search).get("language");
  if (language === "JPN" || language === "CHN") args.push("--setting", `language=${language}`);
  return args;
}

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments(),
  dinerSaves: saves,
  // One frame of the game ran, stepping it by `seconds`.
  dinerFrame(seconds) {
    window.diner.frames++;
    window.diner.steps.push(seconds);
  },
  print(text) {
    console.log(text);
    logLine(text);
  },
  printErr(text) {
    console.log(text);
    logLine(text);
  },
  setStatus: showStatus,
  onAbort(what) {
    loading.classList.add("failed");
    statusLine.textContent = `ゲームを始められませんでした (${what})`;
  },
  preRun: [
    () => {
      // The saves come back from IndexedDB before the game starts.
      Module.FS.mkdir("/save");
      Module.FS.mount(Module.IDBFS, {}, "/save");
      Module.addRunDependency("saves");
      Module.FS.syncfs(true, (error) => {
        if (error) console.log(`the saves could not be read from the browser's storage: ${error}`);
        Module.removeRunDependency("saves");
      });
    },
  ],
};

// A phone may clear a site's storage under pressure unless it is asked to keep it.
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persist().then((kept) =>
    console.log(kept ? "the browser keeps this site's storage" :
                       "the browser may clear this site's storage"));
}

// The page also copies the saves when it is hidden or closed (the game saves first, since its
// own listener was added before this one runs).
document.addEventListener("visibilitychange", () => {
  if (document.hidden && Module.FS) saves.sync();
});
window.addEventListener("pagehide", () => {
  if (Module.FS) saves.sync();
});
// A page the browser kept while away (its back-forward cache) had its game quit on leaving:
// coming back starts it again.
window.addEventListener("pageshow", (event) => {
  if (event.persisted) location.reload();
});

// The browser's back gesture is the phone's back key: the page keeps one entry of its own in the
// history, and going back from it is the key. (Escape comes through the keyboard.)
history.pushState({ diner: true }, "");
window.addEventListener("popstate", () => {
  history.pushState({ diner: true }, "");
  if (Module.dinerBack) Module.dinerBack();
});

// Phones refuse sound until the player touches the page: the first tap resumes it. A touch must
// not also turn into the mouse clicks browsers make up from it, or each tap would count twice.
function resumeSound() {
  const audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state !== "running") audio.resume();
}
for (const type of ["pointerdown", "touchend", "keydown"]) {
  document.addEventListener(type, resumeSound, true);
}
Module.canvas.addEventListener("touchend", (event) => event.preventDefault(), { passive: false });
