/*
 * Gives the module's version text as a plain C string.
 */
#pragma once

namespace conferencia {
const char *moduleVersion();
}
