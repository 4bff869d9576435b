#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

// Reads the symbols in one area of a label picture: zbar for bars and QR, libdmtx for DataMatrix.
// The area gets a white quiet zone around it before it is read.
QStringList readBarcodes(const QImage &label, const QRect &area);
QStringList readDataMatrix(const QImage &label, const QRect &area);

// zbar's reading with its GS1 mark (the symbol began with FNC1); later FNC1 read as ASCII 29.
struct ReadSymbol
{
    QString data;
    bool gs1 = false;
};
QList<ReadSymbol> readSymbols(const QImage &label, const QRect &area);
