// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetdetails.h"

#include "arith/numberconversion.h"

namespace arith {

// The caller must pass 0 <= index < list.count(). The shown number is index + 1, and count is the
// whole list's size, so index 0 of 8 shows as subnet 1 of 8.
SubnetDetails subnetDetails(const SubnetList &list, std::int32_t index)
{
    const Network subnet = list.subnet(index);
    return {
        index + 1,
        list.count(),
        subnet.address().text(),
        subnet.firstHost().text(),
        subnet.lastHost().text(),
        subnet.broadcast().text(),
        subnet.prefix().mask().text(),
        subnet.prefix().length(),
        subnet.prefix().wildcard().text(),
        std::uint32_t(subnet.usableHosts()),
    };
}

FindResult findSubnet(const SubnetList &list, std::string_view text)
{
    // Text that reads as an address is never tried as a subnet number. OutsideNetwork covers both
    // an empty list and an address outside the classful network, since subnetIndexOf gives none in
    // either case.
    if (const std::optional<Ipv4Address> address = Ipv4Address::parse(text)) {
        if (const std::optional<std::int32_t> index = list.subnetIndexOf(*address))
            return { FindOutcome::Found, *index };
        return { FindOutcome::OutsideNetwork };
    }
    const std::string_view number = trimmed(text);
    if (!isDigitText(number))
        return { FindOutcome::NotAddressOrNumber };
    // Reading saturates just above count, so a long run of digits cannot overflow and still fails
    // the range check. With 8 subnets, "12" reads as 9 and is refused. With an empty list, every
    // number is refused.
    const std::uint64_t value = saturatingDigitValue(number, std::uint64_t(list.count()));
    if (value < 1 || value > std::uint64_t(list.count()))
        return { FindOutcome::NumberOutOfRange };
    // The number is 1-based and the index is 0-based: "3" gives index 2.
    return { FindOutcome::Found, std::int32_t(value - 1) };
}

} // namespace arith
