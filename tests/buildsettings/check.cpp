// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/siteconfig.h"

#include <QString>

#include <cstdio>

// The settings of CMakeLists.txt beside this file, written out as raw literals.
int main()
{
    int failures = 0;
    // Prints both texts and counts a failure on each mismatch, so every wrong setting is reported
    // before the exit status is decided.
    const auto expect = [&](QStringView value, QStringView expected) {
        if (value != expected) {
            std::printf("FAIL: %s is not %s\n", qPrintable(value.toString()), qPrintable(expected.toString()));
            ++failures;
        }
    };
    expect(SiteConfig::HomeUrl, uR"(http://my.site/"a\b"/)");
    expect(SiteConfig::VersionUrl, uR"(http://my.site/v\"ersion.txt)");
    expect(SiteConfig::DownloadUrl, uR"(http://my.site/?p="223"\)");
    expect(SiteConfig::Maker, uR"(示例"工作室"\n\)");
    expect(SiteConfig::Email, uR"(qs\@"my.site")");
    // Exits with 1 when any of the five settings differs, and 0 when all match.
    return failures == 0 ? 0 : 1;
}
