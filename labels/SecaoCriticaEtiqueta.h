#pragma once

#include <QMutex>

// Serializes the label jobs that print to a port, across the whole process. Created when the
// library is loaded and never destroyed: a job may still hold it while the process ends.
extern QMutex *const SecaoCriticaEtiqueta;
