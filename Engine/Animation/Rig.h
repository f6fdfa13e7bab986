#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

enum class Hand { Left, Right };

/// The bones of a figure that inverse kinematics can bend after its clips have posed it. Each call holds for
/// one frame, so a listener of the animator's IKPass makes it again in each.
class Rig {
public:
    void Describe(Fields& fields);

    /// Bends the arm so that its hand comes as near to the goal as it can. The weights go from 0, as the
    /// clips have it, to 1.
    void Reach(Hand hand, Vec3 position, float positionWeight, Quat rotation, float rotationWeight);
    void LookAt(Vec3 position, float weight);

    /// Takes back all that the calls above have done.
    void Relax();

private:
    struct Arm {
        void Describe(Fields& fields);

        Ref<Transform> shoulder;
        Ref<Transform> elbow;
        Ref<Transform> hand;
    };

    void Turn(Transform& bone, Quat rotation, float weight);

    std::array<Arm, 2> arms;
    Ref<Transform> head;
    std::vector<std::pair<Ref<Transform>, Quat>> rotationsBefore;
};

}  // namespace Engine
