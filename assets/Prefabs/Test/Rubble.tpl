# The debris of the test park's breakable props and ramps: a few broken chunks.
object Rubble
  object Chunk1 position=-0.4,0.1,0.5 rotation=0,25,10 scale=0.5,0.2,0.4
    component MeshRenderer mesh=box color=#7f6a5a
  object Chunk2 position=0.3,0.12,-0.6 rotation=8,-30,0 scale=0.4,0.25,0.6
    component MeshRenderer mesh=box color=#8c7a6b
  object Chunk3 position=0.1,0.08,1.2 rotation=0,60,-12 scale=0.3,0.16,0.3
    component MeshRenderer mesh=box color=#6e5d50
  object Splinter position=-0.2,0.05,-1.4 rotation=0,10,0 scale=0.8,0.1,0.1
    component MeshRenderer mesh=box color=#a0522d
