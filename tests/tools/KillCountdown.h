#pragma once
// For tools that a test kills at each step of their work: a countdown in front of every change
// SQLite makes to its files and, when asked, in front of every rename and link, after which the process
// kills itself. Include it from one source file of a tool only.
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace kill_countdown {

long long writesLeft = 0;
bool countRenames = false;
sqlite3_vfs* realVfs = nullptr;

void Countdown() {
    if (writesLeft > 0 && --writesLeft == 0) ::raise(SIGKILL);
}

// A file of the default file system with a countdown in front of every change to it.
struct File {
    sqlite3_file base;
    sqlite3_file* real;  // lives right after this struct
};

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int Close(sqlite3_file* f) { return Of(f)->real->pMethods->xClose(Of(f)->real); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Of(f)->real->pMethods->xRead(Of(f)->real, p, n, at); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    Countdown();
    return Of(f)->real->pMethods->xWrite(Of(f)->real, p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Countdown();
    return Of(f)->real->pMethods->xTruncate(Of(f)->real, size);
}
// A kill keeps what reached the page cache, so flushing to the disk adds nothing but time here.
int Sync(sqlite3_file*, int) { return SQLITE_OK; }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real->pMethods->xFileSize(Of(f)->real, size); }
int Lock(sqlite3_file* f, int level) { return Of(f)->real->pMethods->xLock(Of(f)->real, level); }
int Unlock(sqlite3_file* f, int level) { return Of(f)->real->pMethods->xUnlock(Of(f)->real, level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Of(f)->real->pMethods->xCheckReservedLock(Of(f)->real, out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Of(f)->real->pMethods->xFileControl(Of(f)->real, op, arg); }
int SectorSize(sqlite3_file* f) { return Of(f)->real->pMethods->xSectorSize(Of(f)->real); }
int DeviceCharacteristics(sqlite3_file* f) { return Of(f)->real->pMethods->xDeviceCharacteristics(Of(f)->real); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Of(f)->real->pMethods->xShmMap(Of(f)->real, region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Of(f)->real->pMethods->xShmLock(Of(f)->real, offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Of(f)->real->pMethods->xShmBarrier(Of(f)->real); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Of(f)->real->pMethods->xShmUnmap(Of(f)->real, deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return Of(f)->real->pMethods->xFetch(Of(f)->real, at, n, out); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Of(f)->real->pMethods->xUnfetch(Of(f)->real, at, p); }

const sqlite3_io_methods kMethods = {3,         Close,   Read,    Write,      Truncate,    Sync,
                                     FileSize,  Lock,    Unlock,  CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = realVfs->xOpen(realVfs, name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Countdown();
    return realVfs->xDelete(realVfs, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs->xAccess(realVfs, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return realVfs->xFullPathname(realVfs, name, n, out); }
int Randomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int Sleep(sqlite3_vfs*, int us) { return realVfs->xSleep(realVfs, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int LastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs->xCurrentTimeInt64(realVfs, out); }

// Kills the process just before its nth change to a file (0: never). With renames the
// renames and links made by the program itself count as changes too.
inline void Install(long long n, bool renames) {
    writesLeft = n;
    countRenames = renames;
    static sqlite3_vfs vfs;
    realVfs = sqlite3_vfs_find(nullptr);
    vfs = {2,       static_cast<int>(sizeof(File)) + realVfs->szOsFile, realVfs->mxPathname, nullptr, "countdown",
           nullptr, Open,   Delete,     Access,       FullPathname, nullptr, nullptr, nullptr, nullptr,
           Randomness, Sleep, CurrentTime, LastError, CurrentTimeInt64, nullptr, nullptr, nullptr};
    sqlite3_vfs_register(&vfs, 1);
}

}  // namespace kill_countdown

// The program's own renames and links pass through here (the definitions take the place of the C
// library's), so that a kill can land between any two steps of a file swap.
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept {
    if (kill_countdown::countRenames) kill_countdown::Countdown();
    return static_cast<int>(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}
extern "C" int rename(const char* from, const char* to) noexcept { return renameat2(AT_FDCWD, from, AT_FDCWD, to, 0); }
extern "C" int link(const char* from, const char* to) noexcept {
    if (kill_countdown::countRenames) kill_countdown::Countdown();
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}
