#pragma once

namespace engine {
class GameObject;
}

// Closes a window by deactivating it. A window copied from a template ("...(Clone)") is also
// destroyed afterwards: the menu icons make a new copy each time, so a hidden copy would only
// pile up. A window placed in the scene itself stays, hidden, to be shown again.
void HideWindow(engine::GameObject& window);
