/*
 * Returns a string literal, so the pointer stays valid throughout.
 */
#include "module/ModuleVersion.h"

namespace conferencia {
const char *moduleVersion() { return "0.1.0"; }
}
