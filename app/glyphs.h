#pragma once

#include <QIcon>
#include <QImage>

// The strip's 16 x 16 button glyphs, drawn on a magenta ground that the buttons take from
// the bottom-left pixel and show transparent.
QImage CrossGlyph();
QImage OpenFolderGlyph();
QImage FloppyDiskGlyph();
QImage SortedSheetGlyph();
QImage LipsGlyph();
QImage PrinterGlyph();
QImage GearGlyph();

// The program's icon: a clipboard holding a sheet of lines.
QIcon ProgramIcon();
