# The idle look of a pickup: a gold disc facing the follow camera.
object CoinIdle
  object Look rotation=90,0,0 scale=0.6,0.08,0.6
    component MeshRenderer mesh=cylinder color=#F2C230
