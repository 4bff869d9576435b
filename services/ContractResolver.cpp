/*
 * Fills in, in place, the namespace, kind and item name of the types the loaded units use. Catalog
 * types of all units are indexed first, then catalogs are resolved, then interfaces, so a type may
 * come from a later unit but a copied operation only from an interface handled earlier. Problems
 * are collected as text and do not stop the walk. The index and the map of finished interfaces
 * point into the units' lists, which must not be resized while this runs.
 */
#include "services/ContractResolver.h"

#include "platform/soap/RemotableType.h"
#include "platform/soap/XsdSimple.h"

#include <QHash>
#include <QSet>

namespace services {

namespace {

// One declaration of a type name; the declaration itself stays owned by its unit's catalog.
struct Entry
{
    QString ns;
    const CatalogTypeDecl *type;
};

class Resolver
{
public:
    Resolver(QList<UnitDecl> &units, QStringList *problems) : m_units(units), m_problems(problems) {}

    void run()
    {
        indexCatalogs();
        for (UnitDecl &unit : m_units) {
            m_unit = unit.name;
            for (CatalogDecl &c : unit.catalogs)
                resolveCatalog(c);
        }
        QHash<QString, const InterfaceDecl *> done;
        for (UnitDecl &unit : m_units) {
            m_unit = unit.name;
            for (InterfaceDecl &i : unit.interfaces) {
                // A repeated interface is reported but still resolved, and later copies then take
                // from the newer one.
                if (done.contains(i.name))
                    problem(i.line, QStringLiteral("interface %1 declared twice").arg(i.name));
                resolveInterface(i, done);
                // Inserted only once resolved, so a copy receives settled types and an interface
                // cannot copy from itself.
                done.insert(i.name, &i);
            }
        }
    }

private:
    void problem(int line, const QString &what)
    {
        // The message goes in last, so a %1 inside a declared name is not taken for a place
        // marker.
        m_problems->append(QStringLiteral("%1:%2: %3").arg(m_unit).arg(line).arg(what));
    }

    void indexCatalogs()
    {
        // Non-const walks: the lists detach now, before the index points into them.
        for (UnitDecl &unit : m_units) {
            m_unit = unit.name;
            for (CatalogDecl &c : unit.catalogs)
                for (CatalogTypeDecl &t : c.types) {
                    QList<Entry> &entries = m_index[t.name];
                    for (const Entry &e : entries)
                        if (e.ns == c.ns)
                            problem(t.line, QStringLiteral("type %1 declared twice in %2").arg(t.name, c.ns));
                    // A duplicate is appended all the same; find returns the first entry of a
                    // namespace.
                    entries.append({c.ns, &t});
                }
        }
    }

    const CatalogTypeDecl *find(const QString &name, const QString &ns) const
    {
        for (const Entry &e : m_index.value(name))
            if (e.ns == ns)
                return e.type;
        return nullptr;
    }

    void settle(TypeUse &use, const QString &ns, const CatalogTypeDecl *t)
    {
        use.ns = ns;
        use.resolved = true;
        use.isXsd = false;
        use.kind = t->kind;
        use.itemName = t->itemName;
    }

    // Explicit namespace first, then XML Schema's own types, then the namespaces searched
    // first, then a name the catalogs hold only once.
    void resolve(TypeUse &use, const QStringList &first, int line, bool searchEverywhere = true)
    {
        // An explicit namespace is final: a miss is reported and nothing else is tried.
        if (use.explicitNs) {
            if (const CatalogTypeDecl *t = find(use.name, use.ns))
                settle(use, use.ns, t);
            else
                problem(line, QStringLiteral("type %1 is not in %2").arg(use.name, use.ns));
            return;
        }
        // A schema name wins over a catalog type of the same name; kind and itemName are not set.
        if (soap::xsd::isKnown(use.name)) {
            use.ns = soap::TypeRef::xsd(use.name).ns;
            use.resolved = true;
            use.isXsd = true;
            return;
        }
        for (const QString &ns : first)
            if (const CatalogTypeDecl *t = find(use.name, ns))
                return settle(use, ns, t);
        const QList<Entry> entries = m_index.value(use.name);
        if (entries.size() == 1 && searchEverywhere)
            return settle(use, entries.front().ns, entries.front().type);
        // With searchEverywhere off, a type held only by another namespace counts as unknown, even
        // if its name is unique.
        if (entries.isEmpty() || !searchEverywhere) {
            problem(line, QStringLiteral("unknown type %1").arg(use.name));
            return;
        }
        QStringList where;
        for (const Entry &e : entries)
            where.append(e.ns);
        problem(line, QStringLiteral("type %1 is in several namespaces (%2); name one with @alias")
                          .arg(use.name, where.join(QStringLiteral(", "))));
    }

    void resolveCatalog(CatalogDecl &c)
    {
        QSet<QString> classes;
        for (CatalogTypeDecl &t : c.types) {
            if (t.kind == soap::TypeKind::Class)
                classes.insert(t.name);
            if (t.kind == soap::TypeKind::Array)
                resolve(t.item, {c.ns}, t.line, false);
            if (t.kind == soap::TypeKind::Simple && !soap::xsd::isKnown(t.base))
                problem(t.line, QStringLiteral("%1 is not an XML Schema type").arg(t.base));
        }
        QSet<QString> members;
        for (MemberDecl &m : c.members) {
            if (!classes.contains(m.owner))
                problem(m.line, QStringLiteral("%1 is not a class of this catalog").arg(m.owner));
            // The owner is part of the key, so two classes may each have a member of the same
            // name.
            if (members.contains(m.owner + u'.' + m.name))
                problem(m.line, QStringLiteral("member %1.%2 declared twice").arg(m.owner, m.name));
            members.insert(m.owner + u'.' + m.name);
            resolve(m.type, {c.ns}, m.line);
        }
    }

    void resolveInterface(InterfaceDecl &i, const QHash<QString, const InterfaceDecl *> &done)
    {
        QSet<QString> names;
        for (OperationDecl &op : i.operations) {
            if (names.contains(op.name))
                problem(op.line, QStringLiteral("operation %1 declared twice in %2").arg(op.name, i.name));
            names.insert(op.name);
            if (!op.copyFrom.isEmpty()) {
                // value() yields nullptr for an interface not done yet, which copy reports. The
                // types were resolved with the source's lookup list, so this interface's is not
                // applied.
                copy(op, done.value(op.copyFrom));
                continue;
            }
            for (ParamDecl &p : op.params)
                resolve(p.type, i.lookup, op.line);
            if (op.result)
                resolve(*op.result, i.lookup, op.line);
        }
    }

    void copy(OperationDecl &op, const InterfaceDecl *source)
    {
        // The loop runs to the end, so the last operation of that name is the one copied.
        const OperationDecl *original = nullptr;
        if (source)
            for (const OperationDecl &candidate : source->operations)
                if (candidate.name == op.name)
                    original = &candidate;
        if (!original) {
            problem(op.line, QStringLiteral("no operation %1 in an earlier interface %2").arg(op.name, op.copyFrom));
            return;
        }
        op.params = original->params;
        op.result = original->result;
        if (op.asText)
            for (ParamDecl &p : op.params) {
                // A fresh TypeUse drops the copied namespace, kind and item name; the parameter
                // keeps its name and direction, and the result its type.
                p.type = TypeUse();
                p.type.name = QStringLiteral("string");
                resolve(p.type, {}, op.line);
            }
    }

    QList<UnitDecl> &m_units;
    QStringList *m_problems;
    QHash<QString, QList<Entry>> m_index;
    // Unit named in problem messages; set before each unit is walked.
    QString m_unit;
};

} // namespace

void resolveContracts(QList<UnitDecl> &units, QStringList *problems)
{
    Resolver(units, problems).run();
}

} // namespace services
