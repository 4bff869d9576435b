#pragma once

#include <cups/cups.h>
#include <memory>

#include "platform/print/PrintSettings.h"

namespace print::internal {

struct HttpCloser
{
    void operator()(http_t *h) const { httpClose(h); }
};
using HttpPtr = std::unique_ptr<http_t, HttpCloser>;

struct IppDeleter
{
    void operator()(ipp_t *i) const { ippDelete(i); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

// An array of destinations from cupsGetDests2 or cupsGetNamedDest.
class DestArray
{
public:
    DestArray() = default;
    DestArray(int count, cups_dest_t *dests) : m_count(count), m_dests(dests) {}
    ~DestArray()
    {
        if (m_dests)
            cupsFreeDests(m_count, m_dests);
    }
    DestArray(const DestArray &) = delete;
    DestArray &operator=(const DestArray &) = delete;

    int count() const { return m_dests ? m_count : 0; }
    const cups_dest_t &operator[](int i) const { return m_dests[i]; }

private:
    int m_count = 0;
    cups_dest_t *m_dests = nullptr;
};

// A connection to the spooler named by the settings (or libcups' default server), with the
// settings' connect and I/O timeouts. Throws PrintError(OpenPrinter) when it cannot be reached.
HttpPtr connectSpooler(const PrintSettings &settings);

// libcups' last error as an IPP status and its text, for errors and the log.
int lastErrorCode();
QString lastErrorText();

} // namespace print::internal
