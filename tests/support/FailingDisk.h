#pragma once

#include <map>

#include <sqlite3.h>

namespace Testing {

/// While it lives, SQLite's files sit on a disk that counts its reads, writes, truncations and syncs, and fails some.
class FailingDisk {
public:
    /// The call with this number (from 1) fails, and so does every later one unless the disk `recovers`.
    FailingDisk(int failingCall, bool recovers)
        : failingCall_(failingCall), recovers_(recovers), real_(sqlite3_vfs_find(nullptr)), shim_(*real_) {
        current_ = this;
        shim_.zName = "failing";
        shim_.xOpen = &Open;
        sqlite3_vfs_register(&shim_, 1);
    }
    ~FailingDisk() {
        sqlite3_vfs_unregister(&shim_);
        sqlite3_vfs_register(real_, 1);
    }

    bool HasFailed() const { return calls_ >= failingCall_; }

    /// Counts anew from here: the call with this number (from 1) after now is the first to fail. A disk made to fail
    /// at no call can thus open its files first.
    void FailFromNow(int failingCall) { failingCall_ = calls_ + failingCall; }

private:
    /// A file's methods with some replaced, followed by the originals.
    struct Methods : sqlite3_io_methods {
        const sqlite3_io_methods* real;
    };

    template <auto Method, int Error, class... Args>
    static int Call(sqlite3_file* file, Args... args) {
        const int call = ++current_->calls_;
        if (current_->recovers_ ? call == current_->failingCall_ : current_->HasFailed()) return Error;
        return (static_cast<const Methods*>(file->pMethods)->real->*Method)(file, args...);
    }

    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = current_->real_->xOpen(current_->real_, name, file, flags, outFlags);
        if (!file->pMethods) return result;
        Methods& methods = current_->methods_[file->pMethods] = {*file->pMethods, file->pMethods};
        methods.xRead = &Call<&sqlite3_io_methods::xRead, SQLITE_IOERR_READ>;
        methods.xWrite = &Call<&sqlite3_io_methods::xWrite, SQLITE_FULL>;
        methods.xTruncate = &Call<&sqlite3_io_methods::xTruncate, SQLITE_IOERR_TRUNCATE>;
        methods.xSync = &Call<&sqlite3_io_methods::xSync, SQLITE_IOERR_FSYNC>;
        file->pMethods = &methods;
        return result;
    }

    static inline FailingDisk* current_ = nullptr;

    int failingCall_;
    bool recovers_;
    int calls_ = 0;
    sqlite3_vfs* real_;
    sqlite3_vfs shim_;
    std::map<const sqlite3_io_methods*, Methods> methods_;
};

}  // namespace Testing
