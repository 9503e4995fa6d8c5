# The engine's test scene: lit boxes, a ramp, a quarter pipe, a rail and
# stairs on a ground grid, a gradient sky, a particle fountain, and a canvas
# with a label and a button. The screenshot test and `scripts/play` (until
# the game's own scene has a camera) show it.
object Showcase
  component RenderSettings ambientSkyColor=#7A90AE ambientEquatorColor=#646C75 ambientGroundColor=#3E3B36
    fog=true
    fogColor=#C9D6E2
    fogStartDistance=30
    fogEndDistance=120
  component Skybox skyColor=#3F7FD9 horizonColor=#CFE0EE groundColor=#6B665F exponent=1.6
  component AudioSource clip=Sounds/Test/Wind loop=true volume=0.25 playOnAwake=true
  object Sun rotation=45,125,0
    component Light color=#FFF2DE intensity=0.85 shadows=soft shadowStrength=0.7
  object Camera tag=MainCamera position=0,4.2,-13 rotation=14,0,0
    component Camera fieldOfView=55 nearClipPlane=0.3 farClipPlane=300
  object Ground scale=40,1,40
    component MeshRenderer mesh=plane color=#8E979F texture=Textures/Test/Grid tiling=20,20
  object Boxes
    object Red position=-5,0.75,1 rotation=0,20,0 scale=1.5,1.5,1.5
      component MeshRenderer mesh=box color=#E85D3A
    object Yellow position=-3.4,0.5,-1.5 scale=1,1,1
      component MeshRenderer mesh=box color=#F2B134
    object Green position=-5.6,2.0,1.2 rotation=0,45,0 scale=1,1,1
      component MeshRenderer mesh=box color=#3FA34D
  object Ramp position=0,0.6,2 scale=3,1.2,3
    component MeshRenderer mesh=wedge color=#9AA5B1
  object QuarterPipe position=5,1.25,5 scale=5,2.5,2.5
    component MeshRenderer mesh=quarterpipe color=#B7BEC6
  object Stairs position=-1,0.5,7 scale=3,1,3
    component MeshRenderer mesh=stairs color=#A7937B
  object Rail position=3.5,0.55,-1.5
    object Bar scale=6,0.12,0.12
      component MeshRenderer mesh=cylinder color=#D5DBE1
    object PostLeft position=-2.6,-0.28,0 rotation=0,0,90 scale=0.55,0.08,0.08
      component MeshRenderer mesh=cylinder color=#6E757C
    object PostRight position=2.6,-0.28,0 rotation=0,0,90 scale=0.55,0.08,0.08
      component MeshRenderer mesh=cylinder color=#6E757C
  object Bench position=-2,0,-4
    component MeshRenderer mesh=Models/Test/Bench color=#7A5A3C
  object Fountain position=5,2.6,4.2 rotation=-90,0,0
    component ParticleSystem startLifetime=0.8,1.4 startSpeed=2,3.5 startSize=0.12,0.25 endSizeScale=0.3
      startColor=#FFC14DFF
      endColor=#FF5A1A00
      gravityModifier=0.6
      rateOverTime=60
      shapeAngle=18
      shapeRadius=0.2
      simulationSpace=world
      blend=additive
  object Canvas
    component Canvas sortingOrder=0
    component UiCanvasScaler uiScaleMode=ScaleWithScreenSize referenceResolution=1280,720 matchWidthOrHeight=0.5
    object Title
      component RectTransform anchorMin=0.5,1 anchorMax=0.5,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=900,80
      component UiText text="ZANDREL 2  <#FFD040>TEST PARK</color>" fontSize=56 color=#FFFFFF
    object PlayButton
      component RectTransform anchorMin=0.5,0 anchorMax=0.5,0 pivot=0.5,0 anchoredPosition=0,40 sizeDelta=260,84
      component UiImage color=#2E7DD1
      component UiButton
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text=PLAY fontSize=40 color=#FFFFFF
