#pragma once
// The Data file index: one line per identifiable data file of the Data folder,
// used to recognise a calling panel.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varnika {

struct DataFileContext;

// The kind a Data record belongs to for the index: its image marker, or 225 for
// the Device marker "RBZ1.01"; -1 when unknown.
int indexKindOfRecord(const QByteArray& record);

// The index line of a record: kind (2 hex digits), 8 image bytes at A and 8 at B
// (16 hex digits each), the file name. Empty for kinds that get no line.
QString dataFileIndexLine(const QByteArray& record, const QString& fileName);

// Every "*.C??" file of `folder` that reads silently with `key`, sorted by name.
QStringList buildDataFileIndex(const QString& folder, const QByteArray& key, const DataFileContext& ctx);

}  // namespace varnika
