#pragma once

namespace App {

// The program's version text, as the build names it.
const char* Version();

}  // namespace App
