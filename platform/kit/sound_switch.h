#pragma once
// A menu's sound switch: two buttons in one place, the one that turns the sound on shown while it is off and
// the one that turns it off while it is on. The master volume is what it switches; a volume between 0 and 1
// leaves the buttons as they are.

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace eng::kit {

// Shows the button for the present master volume. Either node may be missing.
void showSoundSwitch(Engine& engine, Node* turnOn, Node* turnOff);
// Sets the master volume to 1 (on) or 0 and shows the button that undoes it.
void switchSound(Engine& engine, bool on, Node* turnOn, Node* turnOff);

}  // namespace eng::kit
