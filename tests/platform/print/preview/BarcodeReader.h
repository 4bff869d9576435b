#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

// Reads the symbols in one area of a label picture: zbar for bars and QR, libdmtx for DataMatrix.
// The area gets a white quiet zone around it before it is read.
QStringList readBarcodes(const QImage &label, const QRect &area);
QStringList readDataMatrix(const QImage &label, const QRect &area);
