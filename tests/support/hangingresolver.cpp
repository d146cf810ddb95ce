// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program by scripts/hostile.sh: the name "hostile.test" resolves to
// 127.0.0.1, or, with QINGSHU_HOSTILE_DNS=hang, its lookup hangs for a minute as behind a
// name server that never answers. Every other name resolves as usual.

#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **result)
{
    using Lookup = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const auto next = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
    if (node && std::strcmp(node, "hostile.test") == 0) {
        const char *dns = std::getenv("QINGSHU_HOSTILE_DNS");
        if (dns && std::strcmp(dns, "hang") == 0) {
            sleep(60);
            return EAI_AGAIN;
        }
        node = "127.0.0.1";
    }
    return next(node, service, hints, result);
}
