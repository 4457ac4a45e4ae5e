/*
 * Cancels the object's total rotation once, at Start: a local 10 under a parent turned 30 becomes
 * 10 - 40 = -30.
 */
#include "presentation/inverseRotate.h"

#include "engine/GameObject.h"

void inverseRotate::Configure(engine::Config&, engine::SceneLinks&) {}

void inverseRotate::Start() { gameObject()->localRotation -= gameObject()->rotation(); }
