/*
 * Returns the MIRKZAL_VERSION macro, which has to be defined when this is compiled.
 */
#include "app/Version.h"

namespace App {

const char* Version() { return MIRKZAL_VERSION; }

}  // namespace App
