/*
 * Reads the text of one contract unit, line by line, into a UnitDecl of interfaces and catalogs.
 * The first word of a line decides its meaning: alias, interface and catalog work anywhere, and
 * other lines belong to the block opened last, which is the last entry of its list. Errors do not
 * stop the run; they go to the caller's list with unit name and line number, and reading
 * continues. Aliases must be declared above their first use, since namespaces are looked up as
 * each line is read. Type names are only recorded, not checked against the catalogs.
 */
#include "services/ContractParser.h"

#include "services/Namespaces.h"

#include <QHash>
#include <QRegularExpression>

namespace services {

namespace {

// Built on first use, so that reading works even from another library's static initialiser.
struct Patterns
{
    QRegularExpression identifier{QStringLiteral(R"(^\w+$)")};
    QRegularExpression typeUse{QStringLiteral(R"(^(\w+)(?:@(\w+))?$)")};
    // For "Find(id: int, out total: decimal) -> Order@core" the captures are Find, the text
    // between the parentheses, and Order@core. The result part may be left out.
    QRegularExpression operation{QStringLiteral(R"(^(\w+)\s*\((.*)\)\s*(?:->\s*(\S+))?$)")};
    QRegularExpression param{QStringLiteral(R"(^(?:(var|out)\s+)?(\w+)\s*:\s*(\S+)$)")};
    QRegularExpression member{QStringLiteral(R"(^member\s+(\w+)\.(\w+)\s*:\s*(\w+(?:@\w+)?)(\[\])?((?:\s+\w+)*)$)")};
    QRegularExpression array{QStringLiteral(R"(^array\s+(\w+)\s+of\s+(\w+(?:@\w+)?)(?:\s+item\s+(\w+))?$)")};
    QRegularExpression copy{QStringLiteral(R"(^copy\s+(\w+)(\s+text)?\s*:\s*(.+)$)")};
    QRegularExpression spaces{QStringLiteral(R"(\s+)")};
};

const Patterns &re()
{
    static const Patterns patterns;
    return patterns;
}

class Parser
{
public:
    // The list must not be null and must outlive the parser, which does not own it. run() moves
    // the unit out, so a Parser serves for one run.
    Parser(const QString &unit, QStringList *problems) : m_problems(problems) { m_unit.name = unit; }

    UnitDecl run(const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            // Set before continuation lines are joined, so a problem in a long signature is
            // reported at its first line.
            m_line = i + 1;
            QString line = lines[i].trimmed();
            // A comment takes a whole line; a # further along is kept as part of the line.
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            // A long signature may run over several lines until its closing parenthesis.
            while (line.contains(u'(') && !line.contains(u')') && i + 1 < lines.size())
                line += u' ' + lines[++i].trimmed();
            readLine(line);
        }
        return std::move(m_unit);
    }

private:
    // None holds at the start and after a header that failed. Block lines are then reported
    // instead of stored.
    enum class Context { None, Interface, Catalog };

    void problem(const QString &what)
    {
        // The message is inserted last, so a "%1" inside it is not taken for a placeholder.
        m_problems->append(QStringLiteral("%1:%2: %3").arg(m_unit.name).arg(m_line).arg(what));
    }

    // "@name" is looked up in the file's aliases and then in the built-in names, so an alias hides
    // a built-in one. "dc:Orders" passes Orders to ns::dataContract, and other text is taken as
    // the namespace itself. When nullopt comes back, the problem has already been reported.
    std::optional<QString> namespaceOf(const QString &expr)
    {
        if (expr.startsWith(u'@')) {
            const QString name = expr.mid(1);
            if (m_aliases.contains(name))
                return m_aliases.value(name);
            if (auto builtIn = ns::builtIn(name))
                return builtIn;
            problem(QStringLiteral("unknown namespace name %1").arg(expr));
            return std::nullopt;
        }
        if (expr.startsWith(QLatin1String("dc:")) && expr.size() > 3)
            return ns::dataContract(QStringView(expr).mid(3));
        if (expr.isEmpty()) {
            problem(QStringLiteral("namespace missing"));
            return std::nullopt;
        }
        return expr;
    }

    // "Order@core" gives the name Order and the namespace of core. Without the @ part, ns stays
    // empty and explicitNs false, which leaves the namespace to later resolution.
    std::optional<TypeUse> typeUse(const QString &text)
    {
        const auto m = re().typeUse.match(text);
        if (!m.hasMatch()) {
            problem(QStringLiteral("not a type: %1").arg(text));
            return std::nullopt;
        }
        TypeUse use;
        use.name = m.captured(1);
        if (m.hasCaptured(2)) {
            auto nsUri = namespaceOf(u'@' + m.captured(2));
            if (!nsUri)
                return std::nullopt;
            use.ns = *nsUri;
            use.explicitNs = true;
        }
        return use;
    }

    void readLine(const QString &line)
    {
        // The keyword runs to the first space. For "Find(id: int)" it is "Find(id:", which matches
        // no keyword, so inside an interface the line reaches readOperation.
        const QString keyword = line.section(re().spaces, 0, 0);
        const QString rest = line.section(re().spaces, 1).trimmed();
        if (keyword == u"alias")
            return readAlias(rest);
        if (keyword == u"interface")
            return startInterface(rest);
        if (keyword == u"catalog")
            return startCatalog(rest);
        if (m_context == Context::Interface)
            return readInterfaceLine(keyword, rest, line);
        if (m_context == Context::Catalog)
            return readCatalogLine(keyword, rest, line);
        problem(QStringLiteral("line outside an interface or catalog: %1").arg(line));
    }

    void readAlias(const QString &rest)
    {
        const QStringList parts = rest.split(re().spaces);
        if (parts.size() != 2 || !re().identifier.match(parts[0]).hasMatch())
            return problem(QStringLiteral("alias needs a name and a namespace"));
        // The namespace is resolved now, so an alias can build on an earlier one, and redefining a
        // name affects only the lines after it.
        if (auto uri = namespaceOf(parts[1]))
            m_aliases.insert(parts[0], *uri);
    }

    void startInterface(const QString &name)
    {
        // Cleared first, so that after a bad header the following lines are not added to the
        // previous interface. startCatalog does the same.
        m_context = Context::None;
        if (!re().identifier.match(name).hasMatch())
            return problem(QStringLiteral("interface needs a name"));
        InterfaceDecl decl;
        decl.name = name;
        decl.line = m_line;
        m_unit.interfaces.append(decl);
        m_context = Context::Interface;
    }

    void startCatalog(const QString &rest)
    {
        m_context = Context::None;
        QStringList parts = rest.split(re().spaces, Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return problem(QStringLiteral("catalog needs a namespace"));
        auto uri = namespaceOf(parts.takeFirst());
        if (!uri)
            return;
        CatalogDecl decl;
        decl.ns = *uri;
        // The catalog is appended only after its flags are read. An unknown flag drops it, and its
        // lines are then reported as outside a block.
        for (const QString &flag : parts) {
            if (flag == u"elements")
                decl.elements = true;
            else if (flag == u"unqualified")
                decl.unqualified = true;
            else
                return problem(QStringLiteral("unknown catalog flag %1").arg(flag));
        }
        m_unit.catalogs.append(decl);
        m_context = Context::Catalog;
    }

    void readInterfaceLine(const QString &keyword, const QString &rest, const QString &line)
    {
        // last() is valid because the context becomes Interface only after an append.
        InterfaceDecl &i = m_unit.interfaces.last();
        if (keyword == u"namespace") {
            if (auto uri = namespaceOf(rest))
                i.ns = *uri;
        } else if (keyword == u"encoding") {
            i.encoding = rest;
        } else if (keyword == u"action") {
            // "action @core /Orders/%operationName%" joins the namespace of core and the remaining
            // text without a separator, so a slash between them must be written in the file.
            const QString base = rest.section(u' ', 0, 0);
            if (auto uri = namespaceOf(base))
                i.actionPattern = *uri + rest.section(u' ', 1).trimmed();
            if (!i.actionPattern.contains(QLatin1String("%operationName%")))
                problem(QStringLiteral("the action pattern has no %operationName%"));
        } else if (keyword == u"style") {
            if (rest == u"document")
                i.style = soap::MessageStyle::Document;
            else if (rest == u"rpc")
                i.style = soap::MessageStyle::RpcEncoded;
            else
                problem(QStringLiteral("unknown style %1").arg(rest));
        } else if (keyword == u"lookup") {
            for (const QString &expr : rest.split(re().spaces, Qt::SkipEmptyParts))
                if (auto uri = namespaceOf(expr))
                    i.lookup.append(*uri);
        } else if (keyword == u"conventions") {
            if (rest == u"freight-platform")
                i.conventions = Conventions::FreightPlatform;
            else if (rest == u"freight-payment")
                i.conventions = Conventions::FreightPayment;
            else
                problem(QStringLiteral("unknown conventions %1").arg(rest));
        } else if (keyword == u"copy") {
            readCopy(i, line);
        } else {
            readOperation(i, line);
        }
    }

    void readCopy(InterfaceDecl &i, const QString &line)
    {
        const auto m = re().copy.match(line);
        if (!m.hasMatch())
            return problem(QStringLiteral("copy needs an interface and operation names"));
        // "copy Orders text: Find Save" adds two operations, Find and Save, with copyFrom set to
        // Orders and asText true. Their parameters stay empty here, and nothing checks yet that
        // Orders has them.
        for (const QString &name : m.captured(3).split(re().spaces, Qt::SkipEmptyParts)) {
            OperationDecl op;
            op.name = name;
            op.line = m_line;
            op.copyFrom = m.captured(1);
            op.asText = m.hasCaptured(2);
            i.operations.append(op);
        }
    }

    // The operation is added as the last step, so one bad parameter or result drops it as a whole
    // instead of leaving it with fewer parts.
    void readOperation(InterfaceDecl &i, const QString &line)
    {
        const auto m = re().operation.match(line);
        if (!m.hasMatch())
            return problem(QStringLiteral("not an operation: %1").arg(line));
        OperationDecl op;
        op.name = m.captured(1);
        op.line = m_line;
        const QString params = m.captured(2).trimmed();
        // Splitting an empty string gives one empty piece, which would be reported as a bad
        // parameter.
        if (!params.isEmpty()) {
            for (const QString &text : params.split(u',')) {
                const auto p = re().param.match(text.trimmed());
                if (!p.hasMatch())
                    return problem(QStringLiteral("not a parameter: %1").arg(text.trimmed()));
                auto type = typeUse(p.captured(3));
                if (!type)
                    return;
                ParamDecl param{p.captured(2), *type};
                if (p.captured(1) == u"var")
                    param.direction = soap::ParamDirection::InOut;
                else if (p.captured(1) == u"out")
                    param.direction = soap::ParamDirection::Out;
                op.params.append(param);
            }
        }
        if (m.hasCaptured(3)) {
            auto result = typeUse(m.captured(3));
            if (!result)
                return;
            op.result = *result;
        }
        i.operations.append(op);
    }

    void readCatalogLine(const QString &keyword, const QString &rest, const QString &line)
    {
        CatalogDecl &c = m_unit.catalogs.last();
        const QStringList names = rest.split(re().spaces, Qt::SkipEmptyParts);
        // Names are stored one by one, so those before a bad name stay and those after it are not
        // read.
        auto addAll = [&](soap::TypeKind kind) {
            for (const QString &name : names) {
                if (!re().identifier.match(name).hasMatch())
                    return problem(QStringLiteral("not a type name: %1").arg(name));
                CatalogTypeDecl t;
                t.name = name;
                t.kind = kind;
                t.line = m_line;
                if (kind == soap::TypeKind::Array) {
                    // The item comes from the array's own name: "ArrayOfOrder" gets item type
                    // Order and item name Order. The size test refuses a bare "ArrayOf", which
                    // would leave the item nameless.
                    if (!name.startsWith(QLatin1String("ArrayOf")) || name.size() == 7)
                        return problem(QStringLiteral("%1 is not named ArrayOf<item>").arg(name));
                    t.item.name = name.mid(7);
                    t.itemName = t.item.name;
                }
                c.types.append(t);
            }
        };
        if (keyword == u"classes:")
            return addAll(soap::TypeKind::Class);
        if (keyword == u"arrays:")
            return addAll(soap::TypeKind::Array);
        if (keyword == u"enums:")
            return addAll(soap::TypeKind::Enumeration);
        // A wrong number of names falls through to the message at the end. The braces fill
        // CatalogTypeDecl in field order (name, kind, item, itemName, base, line), so a change to
        // that struct must be followed here.
        if (keyword == u"any" && names.size() == 1)
            return c.types.append({names[0], soap::TypeKind::AnyXml, {}, {}, {}, m_line});
        if (keyword == u"simple" && names.size() == 2)
            return c.types.append({names[0], soap::TypeKind::Simple, {}, {}, names[1], m_line});
        if (keyword == u"array")
            return readArray(c, line);
        if (keyword == u"member")
            return readMember(c, line);
        problem(QStringLiteral("not a catalog line: %1").arg(line));
    }

    void readArray(CatalogDecl &c, const QString &line)
    {
        const auto m = re().array.match(line);
        if (!m.hasMatch())
            return problem(QStringLiteral("array needs: array <name> of <type> [item <name>]"));
        auto item = typeUse(m.captured(2));
        if (!item)
            return;
        CatalogTypeDecl t;
        t.name = m.captured(1);
        t.kind = soap::TypeKind::Array;
        t.item = *item;
        // "array Lines of Line@core item Row" gets the item name Row. Without the item part it is
        // Line, the type name without its namespace.
        t.itemName = m.hasCaptured(3) ? m.captured(3) : item->name;
        t.line = m_line;
        c.types.append(t);
    }

    // "member Order.Lines: Line[] item Row optional" gives owner Order, name Lines, type Line,
    // isArray true, itemName Row and optional true. An unknown option drops the member.
    void readMember(CatalogDecl &c, const QString &line)
    {
        const auto m = re().member.match(line);
        if (!m.hasMatch())
            return problem(QStringLiteral("member needs: member <class>.<name>: <type>[[]] [item <name>] [optional] [nillable]"));
        auto type = typeUse(m.captured(3));
        if (!type)
            return;
        MemberDecl decl;
        decl.owner = m.captured(1);
        decl.name = m.captured(2);
        decl.type = *type;
        decl.isArray = m.hasCaptured(4);
        decl.itemName = decl.isArray ? type->name : QString();
        decl.line = m_line;
        const QStringList options = m.captured(5).split(re().spaces, Qt::SkipEmptyParts);
        // Options may come in any order. After item the next word is taken as the name, whatever
        // it is; with no next word, or on a member that is not an array, item is reported as
        // unknown.
        for (int k = 0; k < options.size(); ++k) {
            if (options[k] == u"optional")
                decl.optional = true;
            else if (options[k] == u"nillable")
                decl.nillable = true;
            else if (options[k] == u"item" && decl.isArray && k + 1 < options.size())
                decl.itemName = options[++k];
            else
                return problem(QStringLiteral("unknown member option %1").arg(options[k]));
        }
        c.members.append(decl);
    }

    UnitDecl m_unit;
    QStringList *m_problems;
    QHash<QString, QString> m_aliases;
    Context m_context = Context::None;
    int m_line = 0;
};

} // namespace

// Returns what could be read even when there were problems, so the caller must look at the list,
// which is added to and not cleared. Each call has its own Parser, so aliases do not pass from one
// unit to the next.
UnitDecl parseContract(const QString &unit, const QString &text, QStringList *problems)
{
    return Parser(unit, problems).run(text);
}

} // namespace services
