#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <map>
#include <memory>

#include "platform/db/DataType.h"
#include "platform/db/Param.h"
#include "platform/db/UpdateSql.h"

namespace db {

class Database;
class Query;

// One field of the current row of a query.
class Field
{
public:
    Field(Query *q, int column) : m_query(q), m_column(column) {}

    QString fieldName() const;
    ColumnKind kind() const;
    int index() const { return m_column; }

    QVariant value() const;
    QVariant oldValue() const;
    bool isNull() const;
    QString asString() const;
    double asFloat() const;
    qint64 asInteger() const;
    QDateTime asDateTime() const;

    // Writing needs the query in edit or insert state.
    void setValue(const QVariant &v);
    void setAsString(const QString &v) { setValue(v); }
    void setAsFloat(double v) { setValue(v); }
    void setAsInteger(qint64 v) { setValue(v); }
    void setAsDateTime(const QDateTime &v) { setValue(v); }
    void clear() { setValue(QVariant()); }

private:
    Query *m_query;
    int m_column;
};

// A statement on a named connection: opened for a result set or executed once. An open result
// set has a cursor and, with cached updates, keeps posted rows until they are applied through
// the update statements.
class Query : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // Without a name the query runs on the default alias (aliases::defaultName()).
    explicit Query(QString databaseName = {}, QObject *parent = nullptr);
    ~Query() override;

    const QString &databaseName() const { return m_databaseName; }

    // Statement text as lines.
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void setSql(const QString &text) { setSql(QStringList{text}); }
    void clearSql() { setSql(QStringList{}); }

    ParamList &params() { return m_params; }
    Param &paramByName(const QString &name) { return m_params.byName(name); }

    void open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    // Runs a statement that returns no rows; the number of rows it touched.
    int execSql();

    // Cursor.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return m_current; } // 0-based, -1 when empty
    void setRecNo(int row);
    bool eof() const { return m_eof; }
    void first();
    void next();
    void last();
    bool locate(const QString &fieldName, const QVariant &value);

    // Fields.
    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int column) const { return m_names.value(column); }
    // The column's name exactly as the server reported it, for referring to it in SQL.
    QString sqlFieldName(int column) const { return m_sqlNames.value(column); }
    int fieldIndex(const QString &name) const;
    Field fieldByName(const QString &name);
    Field field(int column) { return Field(this, column); }
    ColumnKind columnKind(int column) const { return m_kinds.value(column, ColumnKind::Other); }
    QVariant value(int row, int column) const;
    QVariant oldValue(int row, int column) const;

    // Editing.
    State state() const { return m_state; }
    void edit();
    void append();
    void post();
    void cancel();
    void setFieldValue(int column, const QVariant &v);
    // Posts a row being edited; moving the cursor does the same.
    void checkBrowseMode();

    // Cached updates.
    void setCachedUpdates(bool on) { m_cachedUpdates = on; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setUpdateObject(const UpdateSql *u) { m_update = u; }
    bool updatesPending() const { return !m_cache.empty(); }
    // Whether a row differs from what was read: typed into the current row or posted.
    bool hasChanges() const;
    // Writes the changed rows; throws UpdateConflict, having written the rows before the
    // conflict only, when a row no longer holds what was read (the caller's transaction undoes them).
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    std::function<void(Query &)> beforeOpen, afterOpen, beforePost, afterPost;

Q_SIGNALS:
    // The about-to signals come before the rows change, so views can be told first.
    void aboutToOpen();
    void opened();
    void aboutToClose();
    void closed();
    void aboutToInsertRow(int row);
    void aboutToRemoveRows(int first, int last);
    void rowChanged(int row);
    void rowsInserted(int row);
    void rowsRemoved(int row);
    void currentChanged(int row);

private:
    friend class Field;
    struct Result;
    enum class CacheKind { Modified, Inserted };
    struct CachedRow
    {
        CacheKind kind;
        QVector<QVariant> values;
    };

    Database &database();
    QVector<QVariant> rowValues(int row) const;  // current values, edits included
    QVector<QVariant> baseValues(int row) const; // as read (or as last committed)
    // The rows that no longer held what was read.
    std::vector<int> applyRows(const QStringList &sql, const std::vector<int> &rows);
    // Refuses a value the column cannot hold, in the user's words rather than the server's.
    void checkFits(int column, const QVariant &v) const;
    static bool sameValue(const QVariant &a, const QVariant &b);
    void moveTo(int row);

    QString m_databaseName;
    QStringList m_sql;
    ParamList m_params;
    Database *m_db = nullptr;
    std::unique_ptr<Result> m_result;
    QStringList m_names;
    QStringList m_sqlNames;
    QHash<QString, int> m_index;
    QVector<ColumnKind> m_kinds;
    int m_current = -1;
    bool m_eof = true;
    State m_state = State::Inactive;
    bool m_cachedUpdates = false;
    const UpdateSql *m_update = nullptr;
    QVector<QVariant> m_buffer;             // the row being edited
    std::map<int, CachedRow> m_cache;       // posted rows, by row
    QHash<int, QVector<QVariant>> m_base;   // rows whose base values changed by commitUpdates
    int m_appended = 0;                     // rows added after the result
};

// Posts and applies the cached rows as one unit of work (TransactionGuard: its own transaction,
// or a savepoint inside one already open, which it leaves open); on failure undoes that work,
// puts the query back into edit state with its rows still cached and rethrows. After success
// the cache is cleared.
void saveCachedUpdates(Query &q);

} // namespace db
