/*
 * Holds the host's system variables in one map from name to type and value, filled from built-in
 * defaults. Programs read and write it through result buffers with zkedGetVar and zkedSetVar,
 * while sysVarsToJson and sysVarsFromJson carry the same map to and from a saved state. Keys are
 * upper case and lookups fold the name they are given, so case does not matter to callers. A
 * second store keeps loaded entries with unknown names, and resetSysVars restores the first and
 * empties the second. The zkut functions create and release the C-heap strings and buffer lists of
 * that interface.
 */
#include "host_p.h"
#include "zked.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <cstdarg>
#include <cstdlib>
#include <cwchar>

namespace zkhost::detail {
namespace {

// The type decides which of the last two columns is read; the other is only a filler. One double
// column serves both numeric types because a double holds every short exactly.
struct Default {
    const char* name;
    short type;
    double number;         // for RTSHORT and RTREAL
    const char* text;      // for RTSTR
};

// Every variable the preference pages read or write, with its host type.
const Default kDefaults[] = {
    // General
    {"SAVETIME", RTSHORT, 10, nullptr},
    {"SPACEPAN", RTSHORT, 1, nullptr},
    {"VPCONTROL", RTSHORT, 1, nullptr},
    {"METALMODE", RTSHORT, 1, nullptr},
    {"SHORTCUTMENU", RTSHORT, 11, nullptr},
    {"ZOOMWHEEL", RTSHORT, 0, nullptr},
    {"ZOOMFACTOR", RTSHORT, 60, nullptr},
    {"LAYOUTCREATEVIEWPORT", RTSHORT, 1, nullptr},
    {"SHOWPAGESETUPFORNEWLAYOUTS", RTSHORT, 0, nullptr},
    {"BETACHANNEL", RTSHORT, 1, nullptr},
    {"ROLLOVERTIPS", RTSHORT, 1, nullptr},
    // Cursor & Selection
    {"PICKADD", RTSHORT, 2, nullptr},
    {"PICKAUTO", RTSHORT, 5, nullptr},
    {"CURSORSIZE", RTSHORT, 5, nullptr},
    {"APERTURE", RTSHORT, 10, nullptr},
    {"PICKBOX", RTSHORT, 3, nullptr},
    {"COMMANDPREVIEW", RTSHORT, 1, nullptr},
    {"GRIPS", RTSHORT, 2, nullptr},
    {"GRIPBLOCK", RTSHORT, 0, nullptr},
    {"GRIPTIPS", RTSHORT, 1, nullptr},
    {"GRIPOBJLIMIT", RTSHORT, 100, nullptr},
    {"GRIPSIZE", RTSHORT, 5, nullptr},
    // Look & Feel
    {"COLORTHEME", RTSHORT, 0, nullptr},
    {"UCS2DDISPLAYSETTING", RTSHORT, 1, nullptr},
    {"UCS3DPARADISPLAYSETTING", RTSHORT, 1, nullptr},
    {"UCS3DPERPDISPLAYSETTING", RTSHORT, 1, nullptr},
    {"DISPLAYNAVORBIN2D", RTSHORT, 0, nullptr},
    {"DISPLAYNAVORBIN3D", RTSHORT, 1, nullptr},
    {"TOOLTIPSIZE", RTSHORT, 0, nullptr},
    {"TOOLTIPTRANSPARENCY", RTSHORT, 0, nullptr},
    {"XDWGFADECTL", RTSHORT, 70, nullptr},
    {"XFADECTL", RTSHORT, 50, nullptr},
    // Units & Guides
    {"INSUNITSDEFSOURCE", RTSHORT, 1, nullptr},
    {"INSUNITSDEFTARGET", RTSHORT, 1, nullptr},
    {"SURFU", RTSHORT, 6, nullptr},
    {"SURFV", RTSHORT, 6, nullptr},
    {"FIELDDISPLAY", RTSHORT, 1, nullptr},
    {"TRACKPATH", RTSHORT, 0, nullptr},
    {"AUTOSNAP", RTSHORT, 63, nullptr},
    // Document Settings
    {"SPLINESEGS", RTSHORT, 8, nullptr},
    {"ISOLINES", RTSHORT, 4, nullptr},
    {"FACETRES", RTREAL, 0.5, nullptr},
    // Application
    {"TRUSTEDPATHS", RTSTR, 0, ""},
    {"SAVEFILEPATH", RTSTR, 0, "/tmp/Zentrik/AutoSave"},
    {"PROJECTNAME", RTSTR, 0, ""},
    {"PDFIMPORTIMAGEPATH", RTSTR, 0, ""},
    {"XCOMPAREBAKPATH", RTSTR, 0, ""},
    {"ACTIVITYINSIGHTSPATH", RTSTR, 0, ""},
    {"FONTALT", RTSTR, 0, "simplex.shx"},
    {"REFEDITSAVECONFIRM", RTSHORT, 1, nullptr},
    // Graphics system
    {"*FRAMEINTERACTIVITYMODE", RTSHORT, 1, nullptr},
};

// Builds a new map on each call, so the first use and a later reset start from equal values.
QMap<QString, SysVar> defaults()
{
    QMap<QString, SysVar> vars;
    for (const Default& d : kDefaults) {
        QVariant value;
        if (d.type == RTSHORT)
            value = QVariant::fromValue<short>(short(d.number));
        else if (d.type == RTREAL)
            value = d.number;
        else
            value = QString::fromUtf8(d.text);
        // The key must be upper case in the table above, since findVar and sysVarsFromJson
        // upper-case a name before looking it up.
        vars.insert(QString::fromLatin1(d.name), {QString::fromLatin1(d.name), d.type, value});
    }
    return vars;
}

// Text of a buffer for the call log. Strings are quoted so that an empty one still shows, and a
// type without a case here is named by number without reading its value.
QString describe(const resbuf& value)
{
    switch (value.restype) {
    case RTSHORT: return QString::number(value.resval.rint);
    case RTREAL: return QString::number(value.resval.rreal, 'g', 15);
    case RTSTR: return QLatin1Char('"') + fromWide(value.resval.rstring) + QLatin1Char('"');
    default: return QStringLiteral("type %1").arg(value.restype);
    }
}

// An unhandled type gives an invalid QVariant; zkedSetVar calls this only once the buffer's type
// equals the variable's.
QVariant valueOf(const resbuf& value)
{
    switch (value.restype) {
    case RTSHORT: return QVariant::fromValue<short>(value.resval.rint);
    case RTREAL: return value.resval.rreal;
    case RTSTR: return fromWide(value.resval.rstring);
    default: return {};
    }
}

// Null for a null or unknown name. The result points into the map, so it must not be kept across
// resetSysVars, which replaces the map's contents.
SysVar* findVar(const wchar_t* name)
{
    if (!name)
        return nullptr;
    const auto it = sysVars().find(fromWide(name).toUpper());
    return it == sysVars().end() ? nullptr : &it.value();
}

// These words are also the "type" field of saved entries. Changing one would make assign refuse
// entries saved with the old word.
const char* typeName(short type)
{
    return type == RTSHORT ? "short" : type == RTREAL ? "real" : "string";
}

// Entries of variables this host does not know, as they were loaded.
QJsonObject& unknownSysVars()
{
    static QJsonObject entries;
    return entries;
}

// Sets `var` from its entry in a state file; the reason when the entry does not fit it.
QString assign(SysVar& var, const QJsonValue& entry)
{
    // A value that is not an object converts to an empty one, so reading its type is harmless
    // before isObject is tested. Each failure below returns before var.value is touched.
    const QJsonObject object = entry.toObject();
    const QString type = object.value("type").toString();
    if (!entry.isObject() || type != QLatin1String(typeName(var.type)))
        return QStringLiteral("%1 is not an entry of type \"%2\"").arg(jsonText(entry), QLatin1String(typeName(var.type)));
    const QJsonValue value = object.value("value");
    if (var.type == RTSTR) {
        if (!value.isString())
            return QStringLiteral("%1 is not a string").arg(jsonText(value));
        var.value = value.toString();
        return {};
    }
    if (!value.isDouble())
        return QStringLiteral("%1 is not a number").arg(jsonText(value));
    const double number = value.toDouble();
    if (var.type == RTREAL) {
        var.value = number;
        return {};
    }
    // Tested before the cast, because converting a double outside the range of short is undefined
    // and a fraction such as 2.5 would silently become 2.
    if (!isWholeNumber(number, -32768, 32767))
        return QStringLiteral("%1 is not a whole number from -32768 to 32767").arg(jsonText(value));
    var.value = QVariant::fromValue<short>(short(number));
    return {};
}

} // namespace

QString jsonText(const QJsonValue& value)
{
    // A JSON document takes an array or object at its top, so the value is wrapped in an array and
    // the two brackets are cut off again: 5 becomes [5], then 5.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// Built on first use, so the host has its defaults before anyone resets it.
QMap<QString, SysVar>& sysVars()
{
    static QMap<QString, SysVar> vars = defaults();
    return vars;
}

void resetSysVars()
{
    sysVars() = defaults();
    unknownSysVars() = QJsonObject();
}

// Unknown entries first: a name the host knows is always written from the host's value.
QJsonObject sysVarsToJson()
{
    QJsonObject object = unknownSysVars();
    for (const SysVar& var : std::as_const(sysVars())) {
        // Writes the two fields that assign reads back; FACETRES at its default gives {"type":
        // "real", "value": 0.5}.
        QJsonObject entry{{"type", QString::fromLatin1(typeName(var.type))}};
        entry.insert("value", QJsonValue::fromVariant(var.value));
        object.insert(var.name, entry);
    }
    return object;
}

// Entries of variables the host does not know are kept as they are, to be saved again;
// an entry that does not fit its variable is skipped and the variable keeps its default.
QStringList sysVarsFromJson(const QJsonObject& object)
{
    // Nothing is reset here: variables absent from the object keep their current values, and
    // unknown entries from several loads add up until resetSysVars.
    QStringList warnings;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Only the lookup is upper-cased, so "pickadd" sets PICKADD, while an unknown name is
        // stored in its own spelling.
        const auto var = sysVars().find(it.key().toUpper());
        if (var == sysVars().end()) {
            unknownSysVars().insert(it.key(), it.value());
            continue;
        }
        const QString problem = assign(*var, it.value());
        if (!problem.isEmpty())
            warnings << QStringLiteral("sysvars \"%1\": %2; %3 stays %4")
                            .arg(it.key(), problem, var->name, jsonText(QJsonValue::fromVariant(var->value)));
    }
    return warnings;
}

} // namespace zkhost::detail

using namespace zkhost::detail;

// A string result is a new copy that the caller must free. zkutRelRb frees the buffer as well, so
// it suits only a buffer that is itself from the C heap.
int zkedGetVar(const wchar_t* name, resbuf* result)
{
    // A chosen answer ends the call before the lookup and leaves the result unfilled.
    if (const auto answer = chosenAnswer("zkedGetVar"))
        return answer->toInt();
    const SysVar* var = findVar(name);
    if (!var || !result)
        return RTERROR;
    result->rbnext = nullptr;
    result->restype = var->type;
    if (var->type == RTSHORT)
        result->resval.rint = var->value.value<short>();
    else if (var->type == RTREAL)
        result->resval.rreal = var->value.toDouble();
    else
        result->resval.rstring = zkutNewString(toWide(var->value.toString()).c_str());
    return RTNORM;
}

int zkedSetVar(const wchar_t* name, const resbuf* value)
{
    // Must come first, since describe reads the buffer for the log.
    if (!value)
        return RTERROR;
    logCall("zkedSetVar", {fromWide(name), describe(*value)});
    if (const auto answer = chosenAnswer("zkedSetVar"))
        return answer->toInt();
    // Types must match exactly, with no conversion: a real 3.0 for the short PICKBOX gives RTERROR
    // and changes nothing.
    SysVar* var = findVar(name);
    if (!var || var->type != value->restype)
        return RTERROR;
    var->value = valueOf(*value);
    return RTNORM;
}

// Copies onto the C heap, so the result is released with free. Null text gives an empty string; a
// null result means the allocation failed.
wchar_t* zkutNewString(const wchar_t* text)
{
    const std::size_t length = text ? std::wcslen(text) : 0;
    auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    if (!copy)
        return nullptr;
    if (length)
        std::wmemcpy(copy, text, length);
    copy[length] = L'\0';
    return copy;
}

// Takes pairs of type and value closed by a type of 0, as in (RTSTR, L"a", RTSHORT, 5, 0), which
// gives two nodes. Without the 0 it would read past the arguments, and an RTREAL value must be
// passed as a double, such as 1.0 and not 1. A leading 0 gives a null list.
resbuf* zkutBuildList(int type, ...)
{
    va_list args;
    va_start(args, type);
    resbuf* head = nullptr;
    // Points at the link to fill next, first head and then the rbnext of the newest node, which
    // keeps the order of the arguments.
    resbuf** tail = &head;
    for (; type != 0; type = va_arg(args, int)) {
        auto* item = static_cast<resbuf*>(std::calloc(1, sizeof(resbuf)));
        item->restype = short(type);
        if (type == RTSTR)
            item->resval.rstring = zkutNewString(va_arg(args, const wchar_t*));
        else if (type == RTREAL)
            item->resval.rreal = va_arg(args, double);
        else
            item->resval.rint = short(va_arg(args, int));
        *tail = item;
        tail = &item->rbnext;
    }
    va_end(args);
    return head;
}

// Frees the nodes and the strings of RTSTR nodes, so both must come from the C heap. A null list
// is accepted.
int zkutRelRb(resbuf* list)
{
    while (list) {
        // Read before the node is freed, as the link lies inside it.
        resbuf* next = list->rbnext;
        if (list->restype == RTSTR)
            std::free(list->resval.rstring);
        std::free(list);
        list = next;
    }
    return RTNORM;
}
