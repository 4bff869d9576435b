// Shared routines of the ERP database.
#include "db/PgSession.h"
#include "db/SmallPlant.h"
#include "support/TestDatabase.h"

using dbtest::PgSession;

namespace {

class Routines : public testsupport::DatabaseTest
{
};

} // namespace

// Asks for companies 1 to 4 in one query, so each position in the expected string is one case: own
// grant, another user's grant, own name in upper case, no grant.
TEST_F(Routines, PermissaoEmpresaAnswersForTheSessionUser)
{
    db.exec(dbtest::smallPlantSql());
    // Company 3 is added because the small plant has just 1 and 2. Its grant uses
    // upper(session_user) to show that the user name is matched without regard to case.
    db.exec(QStringLiteral("INSERT INTO voran_fis.empresa VALUES (3, 'Unidade Tres');"
                           "INSERT INTO voran.usuario_empresa VALUES (session_user, 1), ('outro_usuario', 2),"
                           "  (upper(session_user), 3)"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT string_agg(voran.permissao_empresa(u)::text, ',' ORDER BY u) "
                                       "FROM generate_series(1, 4) AS u")),
              "1,0,1,0");
}

// Two connections are needed: a sets its company to 7, and b must still read the default of 1
// afterwards.
TEST_F(Routines, CompanyOfTheSessionDefaultsToOneAndStaysInItsSession)
{
    PgSession a(db.conninfo());
    PgSession b(db.conninfo());
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT voran.pkg_voran__get_empresa()")), "1");
    a.exec(QStringLiteral("CALL voran.pkg_voran__set_empresa(7)"));
    EXPECT_EQ(a.scalar(QStringLiteral("SELECT voran.pkg_voran__get_empresa()")), "7");
    EXPECT_EQ(b.scalar(QStringLiteral("SELECT voran.pkg_voran__get_empresa()")), "1");
}

// The setting belongs to the connection, so the CALL and the cast must run on the same PgSession.
// 05/03 tells the two orders apart: day first gives 5 March, month first would give 3 May.
TEST_F(Routines, NlsParametersReadDatesDayFirst)
{
    PgSession s(db.conninfo());
    s.exec(QStringLiteral("CALL voran.set_nls_parameters()"));
    EXPECT_EQ(s.scalar(QStringLiteral("SELECT '05/03/2026 14:30'::timestamp::text")), "2026-03-05 14:30:00");
}

TEST_F(Routines, FormataCnpjAndSoNumero)
{
    struct Case
    {
        const char *input;
        // "<null>" is how the session helper shows SQL NULL, which keeps it distinct from the
        // empty string expected in the bare column.
        const char *formatted;
        const char *bare;
    };
    // Short input is padded with zeros on the left to 14 characters before the mask is applied:
    // 4733221100 becomes 00004733221100 and then 00.004.733/2211-00. The bare form is not padded
    // or cut, but letters are kept and raised to upper case.
    const Case cases[] = {
        {"84729315000164", "84.729.315/0001-64", "84729315000164"},
        {"84.729.315/0001-64", "84.729.315/0001-64", "84729315000164"},
        {"1234567890123", "01.234.567/8901-23", "1234567890123"},         // 13 digits: leading zero
        {"012345678000190", "12.345.678/0001-90", "012345678000190"},     // read as a number
        {"123456780001901", "12.345.678/0001-90", "123456780001901"},     // beyond 14 dropped
        {"KSP416L8000109", "KS.P41.6L8/0001-09", "KSP416L8000109"},       // alphanumeric CNPJ
        {"ks.p41.6l8/0001-09", "KS.P41.6L8/0001-09", "KSP416L8000109"},
        {"529.982.247-25", "529.982.247-25", "52998224725"},              // a valid CPF stays a CPF
        {"52998224700", "00.052.998/2247-00", "52998224700"},             // 11 digits, no CPF
        {"(47) 3322-1100", "00.004.733/2211-00", "4733221100"},
        {"./-", "<null>", ""},
    };
    PgSession s(db.conninfo());
    for (const Case &c : cases) {
        // Both routines run on the same input in one row, and rows() joins the columns with "|",
        // so one string checks the pair.
        EXPECT_EQ(s.rows(QStringLiteral("SELECT voran.formata_cnpj($1), voran.so_numero($1)"), {QLatin1String(c.input)}),
                  QStringList({QStringLiteral("%1|%2").arg(QLatin1String(c.formatted), QLatin1String(c.bare))}))
            << c.input;
    }
}

TEST_F(Routines, SupplierIsFoundByTheTaxNumberOfAnAccessKey)
{
    db.exec(QStringLiteral("INSERT INTO voran_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cgc_matriz) VALUES"
                           "  (1, 'Numerico', '84.729.315/0001-64', NULL),"
                           "  (2, 'Alfanumerico', 'KS.P41.6L8/0001-09', 'KSP416L8000109'),"
                           "  (3, 'Pessoa', '529.982.247-25', NULL)"));
    // Both sides go through so_numero, so stored punctuation does not matter. The last column
    // falls back to cgc when cgc_matriz is null, which is why supplier 2 shows the bare number and
    // the others the formatted one.
    const QString lookup = QStringLiteral("SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, COALESCE(F.CGC_MATRIZ, F.CGC) CGC_MATRIZ "
                                          "FROM VORAN_MAT.FORNECEDOR F WHERE VORAN.SO_NUMERO(F.CGC) = VORAN.SO_NUMERO($1)");
    PgSession s(db.conninfo());
    EXPECT_EQ(s.rows(lookup, {"84729315000164"}), QStringList({"1|Numerico|84.729.315/0001-64"}));
    EXPECT_EQ(s.rows(lookup, {"KSP416L8000109"}), QStringList({"2|Alfanumerico|KSP416L8000109"}));
    // so_numero keeps leading zeros, so a CPF padded to 14 digits does not equal the stored 11
    // digits; the unpadded number on the next check does.
    EXPECT_EQ(s.rows(lookup, {"00052998224725"}), QStringList());
    EXPECT_EQ(s.rows(lookup, {"52998224725"}), QStringList({"3|Pessoa|529.982.247-25"}));
}

TEST_F(Routines, NfeCheckDigit)
{
    struct Case
    {
        const char *first43;
        const char *digit;
    };
    // The digit is modulo 11 with weights 2 to 9 repeated from the right. The first key sums to
    // 471, which leaves 9, and 11 - 9 gives 2. The third sums to 649, which leaves 0, and 11 - 0
    // is above 9, so the digit is 0. In the second key the letter K counts as 75 - 48 = 27. A key
    // that is too short gives NULL.
    const Case cases[] = {
        {"4226018472931500016455001000004521100000001", "2"},
        {"422612KSP416L800010955001000001013108021947", "1"}, // letters count as code - 48
        {"4226128472931500016455001000001003107942757", "0"}, // 11 - rest > 9 gives 0
        {"42260184729315", "<null>"},
    };
    PgSession s(db.conninfo());
    for (const Case &c : cases)
        EXPECT_EQ(s.scalar(QStringLiteral("SELECT voran.nfe_digito($1)"), {QLatin1String(c.first43)}),
                  QLatin1String(c.digit))
            << c.first43;
}

// Entries are first collected per session by registra and reach the table through grava. Sessions
// a and b interleave to show that neither the collected entries nor the written rows mix.
TEST_F(Routines, InconsistenciesAreRecordedShownAndResetPerSession)
{
    PgSession a(db.conninfo());
    PgSession b(db.conninfo());
    // %1 occurs twice and one arg() call fills both, so document and message carry the same
    // number.
    const QString record = QStringLiteral(
        "CALL voran_fis.pkg_inconsistencia_contabil__registra_inconsistencia(1, '2026-03-05', 'NF 10', 'NFE', '%1', 'Conta %1 sem plano')");
    a.exec(record.arg(10));
    a.exec(record.arg(11));
    b.exec(record.arg(20));
    const QString shown = QStringLiteral("SELECT documento || ':' || descricao_erro FROM voran_fis.inconsistencia_contabilizacao");

    a.exec(QStringLiteral("CALL voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    // The second call must not duplicate rows: two entries are expected, not four.
    a.exec(QStringLiteral("CALL voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    EXPECT_EQ(a.rows(shown), QStringList({"10:Conta 10 sem plano", "11:Conta 11 sem plano"}));
    EXPECT_TRUE(b.rows(shown).isEmpty());

    // The error dialog's clean-up block.
    a.exec(QStringLiteral("CALL voran_fis.pkg_inconsistencia_contabil__zera_inconsistencia(); "
                          "DELETE FROM voran_fis.inconsistencia_contabilizacao"));
    // Writing again after the clean-up proves that the collected entries were cleared as well;
    // deleting the table rows alone would let 10 and 11 come back.
    a.exec(QStringLiteral("CALL voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    EXPECT_TRUE(a.rows(shown).isEmpty());

    // The entry of b was recorded before a reset its own, and must have survived that.
    b.exec(QStringLiteral("CALL voran_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    EXPECT_EQ(b.rows(shown), QStringList({"20:Conta 20 sem plano"}));
}

TEST_F(Routines, LayoutUseIsRecorded)
{
    db.exec(QStringLiteral("INSERT INTO voran_ven.layout_exp (id_layout_exp, descricao) VALUES (5, 'Etiqueta'), (6, 'Outra');"
                           "CALL voran_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp => 5)"));
    // The age is compared with one minute because the exact time of the call is unknown. coalesce
    // is needed for layout 6: its date is null, and a null operand would turn the whole
    // concatenated string into null.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT id_layout_exp || ':' || "
                                     "coalesce((LOCALTIMESTAMP - data_utilizacao < interval '1 minute')::text, 'null') "
                                     "FROM voran_ven.layout_exp ORDER BY 1")),
              QStringList({"5:true", "6:null"}));
}
