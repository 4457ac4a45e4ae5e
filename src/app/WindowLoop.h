#pragma once

#include <functional>
#include <memory>

#include "app/Session.h"
#include "engine/FileOps.h"

// How a window's play runs on this platform: on the desktop a loop of our own; in the browser
// (WebWindowLoop.cpp) frames on the page's animation callback, saves kept in IndexedDB.

// Plays in the window until the app ends: 30 frames a second, each drawn if its picture
// changed. `elapsed` hears of every frame's step before it runs; `owner` holds the session and
// all it refers to. In the browser this returns at once: the page's frames go on, keeping
// `owner` for as long as the page lives.
void PlayInWindow(Session& session, std::function<void(float)> elapsed,
                  std::shared_ptr<void> owner);

// The file system the window's saves go through; null for the plain disk.
std::shared_ptr<engine::FileOps> WindowSaveFiles();
