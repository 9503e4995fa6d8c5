# The cross-promotion package's four screens over everything else: the
# drawer along the bottom, the single-game card, the more-games list and the
# full-screen promotion of the featured game. Each starts hidden; the
# package fills and shows it.
object Screens
  component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
  object Drawer active=false
    component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0.5,0 anchoredPosition=0,0 sizeDelta=0,150
    component UiImage color=#1A1F28F0
    component VantorCrossPromo_GetColor colorType=1 image=@Drawer
    component VantorCrossPromo_Main tileTemplate=Prefabs/CrossPromo/GameTile content=@Drawer/Tiles
      moreGamesButton=@Drawer/MoreGames
      closeButton=@Drawer/Close
      maxTiles=4
    object Tiles
      component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=-140,0 sizeDelta=-312,-32
    object MoreGames
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-112,0 sizeDelta=168,96
      component UiImage color=#3FB8FFFF
      component VantorCrossPromo_GetColor colorType=0 image=@Drawer/MoreGames
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
        component UiText text="@Menus/More Games" fontSize=24 minFontSize=16 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
    object Close
      component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-12,0 sizeDelta=88,88
      component UiImage color=#F24033FF
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Label
        component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
        component UiText text="X" fontSize=36 font=DejaVuSans-Bold
  object Single active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component VantorCrossPromo_Single card=@Single/Card closeButton=@Single/Card/Close
    object Card
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 sizeDelta=420,120
      component UiImage color=#1A1F28F0
      component VantorCrossPromo_GetColor colorType=1 image=@Single/Card
      component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
      object Icon
        component RectTransform anchorMin=0,0.5 anchorMax=0,0.5 pivot=0,0.5 anchoredPosition=16,0 sizeDelta=88,88
        component UiImage color=#FFFFFFFF raycastTarget=false
        component VantorCrossPromo_GetColor colorType=2 image=@Single/Card/Icon
      object Name
        component RectTransform anchorMin=0,0 anchorMax=1,1 pivot=0,0.5 anchoredPosition=120,0 sizeDelta=-220,0
        component UiText text="" fontSize=28 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
      object Close
        component RectTransform anchorMin=1,0.5 anchorMax=1,0.5 pivot=1,0.5 anchoredPosition=-16,0 sizeDelta=88,88
        component UiImage color=#F24033FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="X" fontSize=36 font=DejaVuSans-Bold
  object MoreGames active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#000000B8
    component VantorCrossPromo_MoreGames rowTemplate=Prefabs/CrossPromo/GameTile content=@MoreGames/Panel/List
      closeButton=@MoreGames/Panel/Close
      rowHeight=104
    object Panel
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 sizeDelta=760,600
      component UiImage color=#1A1F28F8
      component VantorCrossPromo_GetColor colorType=1 image=@MoreGames/Panel
      object Title
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-16 sizeDelta=-200,64
        component UiText text="@Menus/More Games" fontSize=44 minFontSize=29 font=DejaVuSans-Bold outlineColor=#000000B0 outlineWidth=2
        component VantorCrossPromo_GetColor colorType=3 label=@MoreGames/Panel/Title
      object List
        component RectTransform anchorMin=0,0 anchorMax=1,1 anchoredPosition=0,-40 sizeDelta=-48,-128
      object Close
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=1,1 anchoredPosition=-12,-12 sizeDelta=88,88
        component UiImage color=#F24033FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="X" fontSize=36 font=DejaVuSans-Bold
  object FullScreen active=false
    component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
    component UiImage color=#000000C8
    component VantorCrossPromo_FullScreenPromo largeImage=@FullScreen/Panel/Picture iconImage=@FullScreen/Panel/Icon
      appName=@FullScreen/Panel/Name
      playButton=@FullScreen/Panel/Play
      closeButton=@FullScreen/Panel/Close
    object Panel
      component RectTransform anchorMin=0.5,0.5 anchorMax=0.5,0.5 pivot=0.5,0.5 sizeDelta=940,600
      component UiImage color=#1A1F28F8
      component VantorCrossPromo_GetColor colorType=1 image=@FullScreen/Panel
      object Picture
        component RectTransform anchorMin=0,1 anchorMax=1,1 pivot=0.5,1 anchoredPosition=0,-24 sizeDelta=-48,380
        component UiImage color=#3FB8FFFF raycastTarget=false
        component VantorCrossPromo_GetColor colorType=0 image=@FullScreen/Panel/Picture
      object Icon
        component RectTransform anchorMin=0,0 anchorMax=0,0 pivot=0,0 anchoredPosition=24,24 sizeDelta=148,148
        component UiImage color=#FFFFFFFF raycastTarget=false
        component VantorCrossPromo_GetColor colorType=2 image=@FullScreen/Panel/Icon
      object Name
        component RectTransform anchorMin=0,0 anchorMax=1,0 pivot=0,0 anchoredPosition=196,60 sizeDelta=-480,80
        component UiText text="" fontSize=44 font=DejaVuSans-Bold alignment=left outlineColor=#000000B0 outlineWidth=2
      object Play
        component RectTransform anchorMin=1,0 anchorMax=1,0 pivot=1,0 anchoredPosition=-24,40 sizeDelta=240,100
        component UiImage color=#4DE64DFF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=-8,0
          component UiText text="@Menus/Get it" fontSize=36 minFontSize=23 font=DejaVuSans-Bold color=#101418FF
      object Close
        component RectTransform anchorMin=1,1 anchorMax=1,1 pivot=0.5,0.5 anchoredPosition=-8,-8 sizeDelta=88,88
        component UiImage color=#F24033FF
        component UiButton normalColor=#FFFFFFFF pressedColor=#B0B0B0FF disabledColor=#808080FF
        object Label
          component RectTransform anchorMin=0,0 anchorMax=1,1 sizeDelta=0,0
          component UiText text="X" fontSize=36 font=DejaVuSans-Bold
