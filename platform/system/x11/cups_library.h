#pragma once

#include <cups/cups.h>

#include <QString>

// The entry points of the CUPS client library that a print job uses. The library is opened
// at the first job, not linked: linking it would map it, with the TLS and Kerberos libraries
// it needs, into every run of the program, though most runs never print.
struct CupsLibrary {
    decltype(&::httpConnect2) httpConnect2;
    decltype(&::httpSetTimeout) httpSetTimeout;
    decltype(&::httpClose) httpClose;
    decltype(&::cupsServer) cupsServer;
    decltype(&::ippPort) ippPort;
    decltype(&::cupsEncryption) cupsEncryption;
    decltype(&::cupsLastErrorString) cupsLastErrorString;
    decltype(&::cupsCreateJob) cupsCreateJob;
    decltype(&::cupsStartDocument) cupsStartDocument;
    decltype(&::cupsWriteRequestData) cupsWriteRequestData;
    decltype(&::cupsFinishDocument) cupsFinishDocument;
    decltype(&::cupsCancelJob2) cupsCancelJob2;
};

// The library, opened at the first call and kept open; nullptr with error set to the
// loader's reason when it cannot be opened or lacks an entry point.
const CupsLibrary* OpenCupsLibrary(QString& error);
