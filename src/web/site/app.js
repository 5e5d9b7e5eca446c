// The page around the game: its canvas, the one line it may say, copying the game's store
// into IndexedDB after each change, and the service worker that lets it start offline.
"use strict";

function ppNote(text) {
  const note = document.getElementById("note");
  note.textContent = text;
  note.style.display = text ? "block" : "none";
}

// One copy into IndexedDB at a time; a change during one is copied when it ends. Each copy
// is one IndexedDB transaction, so the stored game is the old one or the new one, never half.
const persisting = { running: false, again: false, warned: false };
function ppPersist() {
  if (persisting.running) {
    persisting.again = true;
    return;
  }
  persisting.running = true;
  FS.syncfs(false, (error) => {
    persisting.running = false;
    if (error && !persisting.warned) {
      persisting.warned = true;
      ppNote("This browser refused to keep the game's progress: it lasts until the page closes.");
    }
    if (persisting.again) {
      persisting.again = false;
      ppPersist();
    }
  });
}

// True when every change the game made is in IndexedDB (tests wait for it before a reload).
function ppStoreSaved() {
  return !persisting.running && !persisting.again;
}

var Module = {
  canvas: document.getElementById("canvas"),
  ppNote,
  ppPersist,
  ppStoreSaved,

  print: (text) => console.log(text),
  // The game's log says its level first; only warnings and errors are worth a warning.
  printErr: (text) => (text.startsWith("info:") ? console.info(text) : console.warn(text)),

  onRuntimeInitialized: () => { document.getElementById("loading").style.display = "none"; },
  setStatus: (text) => {
    if (text) document.getElementById("loading").textContent = text;
  },
};

// A long press would open the browser's menu over the pass and shoot buttons.
Module.canvas.addEventListener("contextmenu", (event) => event.preventDefault());

if ("serviceWorker" in navigator && window.isSecureContext) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("service-worker.js").catch((error) =>
      console.warn("Pocket Pitch will not start offline: " + error));
  });
}
