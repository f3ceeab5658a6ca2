#pragma once
// One mark of the calculator screen: a tick or a cross for a question of the book.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Answer : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> correct, wrong;

  bool IsCorrectAnswer() const;
  void UpdateMark(bool isCorrect);

 protected:
  void OnEnable() override;
};
