#pragma once

#include <QByteArray>
#include <QString>

#include "platform/print/PortTarget.h"
#include "platform/print/PrintSettings.h"

namespace print {

// What a printer says about itself, in the words an operator needs.
struct PrinterStatus
{
    enum class State {
        Ready,
        PaperOut,
        Paused,
        HeadOpen,
        RibbonOut,
        Stopped,      // a spooler queue stopped for another reason (jam, error)
        NotAnswering, // asked, and no answer within the connect timeout
        Unknown,      // this kind of port cannot be asked
    };
    State state = State::Unknown;
    int formatsInBuffer = 0; // labels received and not printed yet (network printers)
    QString detail;          // technical text for the log

    // A printer that cannot be asked, or does not answer, may still print: only a state the
    // printer reports itself stops a job.
    bool canPrint() const
    {
        return state == State::Ready || state == State::NotAnswering || state == State::Unknown;
    }
};

// The three strings a label printer answers to "~HS" (each framed by STX and ETX). A reply that
// is not such an answer gives NotAnswering.
PrinterStatus parseHostStatus(const QByteArray &reply);

// The state reasons and state ("3" idle, "4" processing, "5" stopped) a spooler queue reports.
PrinterStatus fromQueueState(const QByteArray &reasons, int state);

// Asks the printer behind a port: a network printer by "~HS" on a connection of its own, a
// spooler queue through the spooler; files, devices, the generic and text printers, and the
// virtual printer cannot be asked (Unknown). Bounded by the settings' connect timeout; never
// throws.
PrinterStatus queryStatus(const PortTarget &target, const PrintSettings &settings);

} // namespace print
