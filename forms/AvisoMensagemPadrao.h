#pragma once

#include "module/AvisoOperador.h"

// The operator's messages in the standard message dialog.
AvisoOperador &avisoMensagemPadrao();
