# The game's one scene: the root with its managers and the holder objects.
object Main
  object Root
  object CanvasObject
  object CameraObject
  object AmbienceObject
  object SkaterObject
