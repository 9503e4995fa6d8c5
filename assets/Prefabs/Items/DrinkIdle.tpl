# The idle look of a pickup: a can standing up.
object DrinkIdle
  object Look rotation=0,0,0 scale=0.3,0.25,0.3
    component MeshRenderer mesh=cylinder color=#3FA7F5
