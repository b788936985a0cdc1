/*
 * Toggles the time scale between 0 and 1; any scale above 0 counts as running.
 */
#include "content/demo/DemoPauseKey.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace Content {

using namespace Platform;

void DemoPauseKey::Update() {
    if (Input::Current().GetKeyDown(Key::Escape)) Time::SetTimeScale(Time::timeScale() > 0 ? 0 : 1);
}

}  // namespace Content
