#pragma once

#include <QDeadlineTimer>

#include "platform/db/ConnectionPool.h"

// The label jobs' connections, one small pool for the whole process: the plant's database serves
// every user of the ERP, so a print request of hundreds of labels must not take hundreds of
// backends. Its size, idle time and the limits of its waits follow the settings each time a job
// is created.
db::ConnectionPool &conexoesEtiqueta();
void atualizarConexoesEtiqueta();

// How long ending the jobs may take (labels/shutdownSeconds), from now.
QDeadlineTimer prazoEncerramento();
