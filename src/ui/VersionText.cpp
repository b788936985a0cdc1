/*
 * Hands StaticText a string copy of the build's version constant.
 */
#include "ui/VersionText.h"

#include "state/CurrentBundleVersion.h"

namespace Zelkor::UI {

std::string VersionText::GetText() {
    return std::string(CurrentBundleVersion::version);
}

}  // namespace Zelkor::UI
