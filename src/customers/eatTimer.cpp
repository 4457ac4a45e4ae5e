/*
 * Adds up eating time against the time needed for everything served, and redraws the bar after
 * each addition.
 */
#include "customers/eatTimer.h"

#include <algorithm>
#include <string>

#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"

void eatTimer::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "gauge", gauge);
}

void eatTimer::RemapReferences(const engine::CloneMap& map) { map.Remap(gauge); }

void eatTimer::AddFinishTime(float t) {
  eatFinishTime += t;
  Redraw();
}

void eatTimer::AddEatTime(float t) {
  eatTime += t;
  Redraw();
  if (eatTime >= eatFinishTime) isEating = false;
}

void eatTimer::loadTime(float a, float b) {
  eatTime = a;
  eatFinishTime = b;
}

void eatTimer::Redraw() {
  if (!gauge) return;
  float share = eatFinishTime > 0 ? std::min(eatTime / eatFinishTime, 1.f) : 0.f;
  float fill = share * gaugeLength;
  gauge->size = {fill, kGaugeHeight};
  // Shifting by half the missing length holds the left end still: half eaten gives fill 20.5 and x
  // -10.25, so a centred bar still starts at -20.5.
  gauge->localPosition.x = (fill - gaugeLength) * 0.5f;
}
