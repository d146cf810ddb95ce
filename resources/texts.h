#pragma once

// Every message, title and caption that code (not a form) puts on the screen or into a
// file, grouped by window. Forms keep their own captions in their .ui files.

#include <QStringView>

namespace Texts {

// Question boxes carry no title of their own, only the application's.
inline constexpr QStringView ApplicationTitle = u"Tamrell";

namespace Form1 {
inline constexpr QStringView ErrorTitle = u"错误！";
inline constexpr QStringView HintTitle = u"提示";
inline constexpr QStringView SuccessTitle = u"成功";
inline constexpr QStringView NoteTitle = u"本程序此处不减2";

inline constexpr QStringView EnterAddress = u"请输入IP地址";
inline constexpr QStringView ClassDNotSupported = u"D类IP不支持划分子网!";
inline constexpr QStringView ClassENotSupported = u"E类IP不支持划分子网!";
inline constexpr QStringView EnterValidAddress = u"请输入合法IP！";
inline constexpr QStringView AddressInvalid = u"输入的IP不合法！";
inline constexpr QStringView TooManySubnets = u"输入的子网数过多！划分子网后每网段无可用主机，请重新输入子网数！";
inline constexpr QStringView CountAboveZero = u"请输入大于0的子网数！";
inline constexpr QStringView Note = u"此处存在减2矛盾：RFC规定子网位全0或全1不可用，即子网数应减2。"
                                    u"由于IP地址严重不足，所以现在的设备基本都支持子网位全0全1，所以在实际应用中，不必减二";
inline constexpr QStringView NothingToCopy = u"暂无内容可复制！";
inline constexpr QStringView Copied = u"已复制到剪贴板！";
} // namespace Form1

} // namespace Texts
