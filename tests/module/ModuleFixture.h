#pragma once

#include "module/TDataModule_Library.h"
#include "platform/db/Query.h"
#include "support/TestDatabase.h"

// A fresh database and the module's data module with its connection logged in to it.
class ModuleFixture : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        dm = std::make_unique<TDataModule_Library>();
        DataModule_Library = dm.get();
        dm->Database1().setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(db.conninfo())});
        dm->Database1().open();
    }
    void TearDown() override
    {
        DataModule_Library = nullptr;
        dm.reset();
    }

    std::unique_ptr<TDataModule_Library> dm;
};
