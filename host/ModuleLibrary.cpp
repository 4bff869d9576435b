/*
 * Loads a shared library and looks up its three functions by name, so that a constructed object
 * has all of them and its destructor unloads the library.
 */
#include "host/ModuleLibrary.h"

#include <dlfcn.h>
#include <stdexcept>
#include <string>

ModuleLibrary::ModuleLibrary(const QString &path)
{
    m_handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
        throw std::runtime_error(std::string("cannot load the module: ") + dlerror());
    auto resolve = [this](const char *name) {
        void *f = dlsym(m_handle, name);
        if (!f) {
            // A constructor that throws gets no destructor call, so the handle is closed here.
            dlclose(m_handle);
            m_handle = nullptr;
            throw std::runtime_error(std::string("the module has no entry point ") + name);
        }
        return f;
    };
    DBSync = reinterpret_cast<DBSyncFn>(resolve("DBSync"));
    Ex_F_ConferenciaFisicaRedespacho = reinterpret_cast<OpenFn>(resolve("Ex_F_ConferenciaFisicaRedespacho"));
    LibExit = reinterpret_cast<ExitFn>(resolve("LibExit"));
}

ModuleLibrary::~ModuleLibrary()
{
    if (m_handle)
        dlclose(m_handle);
}
