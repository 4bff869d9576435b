#pragma once
// The built-in types the layer reads and sends, by their number in the server's catalog
// (pg_type.oid, the same in every PostgreSQL release) and named after pg_type.typname.

#include <postgres_ext.h>

namespace db::internal::pgtype {

enum : Oid {
    Bool = 16,
    Char = 18, // "char"
    Name = 19,
    Int8 = 20,
    Int2 = 21,
    Int4 = 23,
    Text = 25,
    ObjectId = 26, // oid
    Float4 = 700,
    Float8 = 701,
    Money = 790,
    Bpchar = 1042,
    Varchar = 1043,
    Date = 1082,
    Time = 1083,
    Timestamp = 1114,
    Timestamptz = 1184,
    Timetz = 1266,
    Numeric = 1700,
};

// Integer types are read whole: a double would round them beyond 2^53.
constexpr bool isInteger(Oid oid)
{
    return oid == Int8 || oid == Int2 || oid == Int4 || oid == ObjectId;
}

} // namespace db::internal::pgtype
