/*
 * Deactivates the object that carries the component, without destroying it.
 */
#include "utils/Disabler.h"

#include "platform/scene/GameObject.h"

namespace Zelkor {

void Disabler::Disable() {
    gameObject().SetActive(false);
}

}  // namespace Zelkor
