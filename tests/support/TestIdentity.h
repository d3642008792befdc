#pragma once
// The identity used by the real-name tests. Its region code 000000 belongs to no place, so
// the number can never be anyone's; in form it is a full 18-character number.
namespace testidentity {

constexpr const char* kNumber = "00000019900307002X";
constexpr const char* kName = "张三";

}  // namespace testidentity
