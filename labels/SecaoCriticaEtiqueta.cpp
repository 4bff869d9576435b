#include "labels/SecaoCriticaEtiqueta.h"

// Deliberately never deleted (see the header).
QMutex *const SecaoCriticaEtiqueta = new QMutex;
