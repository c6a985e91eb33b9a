/*
 * Chooses the lifeline that a copied Ref or Referable takes up.
 */
#include "engine/core/ref.h"

namespace tavo {

std::shared_ptr<detail::Lifeline> detail::FollowCopy(const std::shared_ptr<Lifeline>& lifeline) {
    if (!copyInProgress) return lifeline;
    const auto copy = copyInProgress->find(lifeline.get());
    return copy == copyInProgress->end() ? lifeline : copy->second;
}

Referable::Referable(const Referable& original) : lifeline_(detail::FollowCopy(original.lifeline_)) {
    // A lifeline that already has a target belongs to another object, so this copy gets its own
    // and leaves existing Refs alone.
    if (lifeline_->Target) lifeline_ = std::make_shared<detail::Lifeline>();
    lifeline_->Target = this;
}

}  // namespace tavo
