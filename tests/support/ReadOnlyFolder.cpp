/*
 * Takes write permission from a folder with chmod and, for an effective root user, lowers this
 * thread's overriding capabilities as well. Each step that succeeds sets a flag. makeWritable()
 * undoes just the flagged steps, so the destructor's call does nothing once all is undone.
 */
#include "tests/support/ReadOnlyFolder.h"

#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace zv::test {

namespace {

// The capabilities that override permission bits.
constexpr unsigned kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool setOverrides(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (unsigned cap : kOverrides) {
        // Version 3 keeps each set in two 32-bit words: capability 33 would be bit 1 of data[1].
        const unsigned bit = 1u << (cap % 32);
        if (on) {
            // Raised only where the permitted set has it; lowering leaves that set alone, which
            // makes the way back possible.
            data[cap / 32].effective |= data[cap / 32].permitted & bit;
        } else {
            data[cap / 32].effective &= ~bit;
        }
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

ReadOnlyFolder::~ReadOnlyFolder() {
    makeWritable();
}

bool ReadOnlyFolder::makeReadOnly() {
    if (::chmod(m_folder.c_str(), 0555) != 0) {
        m_problem = std::string("cannot change the folder's permissions: ") + std::strerror(errno);
        return false;
    }
    m_readOnly = true;
    if (::geteuid() == 0) {
        if (!setOverrides(false)) {
            m_problem = std::string("cannot set capabilities aside: ") + std::strerror(errno);
            makeWritable();
            return false;
        }
        m_capabilitiesSetAside = true;
    }
    return true;
}

bool ReadOnlyFolder::makeWritable() {
    bool ok = true;
    if (m_capabilitiesSetAside) {
        ok = setOverrides(true);
        m_capabilitiesSetAside = !ok;
    }
    if (m_readOnly) {
        // chmod stands before the && so that it runs even when the capabilities could not be
        // raised.
        ok = ::chmod(m_folder.c_str(), 0755) == 0 && ok;
        m_readOnly = !ok;
    }
    return ok;
}

} // namespace zv::test
