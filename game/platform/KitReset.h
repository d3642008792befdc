#pragma once
// Puts the kit's process-wide state back as a fresh program has it: the root's component
// registry, the command channel and its registry, the reward table, the timed-advertisement
// and eye-panel instances and the kit settings of the run.
namespace KitReset {
void Reset();
}
