/*
 * Flips the time scale on Back: any scale above 0 becomes 0, otherwise 1.
 */
#include "content/demo/DemoPauseKey.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace Content {

using namespace Platform;

void DemoPauseKey::Update() {
    if (Input::Current().GetActionDown(Action::Back)) Time::SetTimeScale(Time::timeScale() > 0 ? 0 : 1);
}

}  // namespace Content
