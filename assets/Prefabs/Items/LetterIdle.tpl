# The idle look of a pickup: a letter tile.
object LetterIdle
  object Look rotation=0,0,0 scale=0.5,0.6,0.1
    component MeshRenderer mesh=box color=#F4F1E8
