#pragma once

namespace engine {
class Component;
}

// What every close button does: the cancel click, then the window (the button's parent) goes.
void CloseParentWithCancelClick(engine::Component& button);
